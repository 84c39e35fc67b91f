#pragma once
// Pages a list: on start it gives the list below it the rows 1 to 5, one frame later turns the
// page flipper below it to page 0, and is done one frame after that. The rows are then pages a
// developer can swipe through.

#include "debug/scenes/TestComponent.hpp"
#include "engine/routine/Routine.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class TestFlipPages : public TestComponent {
public:
    static constexpr int kPages = 5;

protected:
    void start() override;

private:
    Routine turnToFirstPage();
};

// One page of the paged list: its number, large.
class FlipPageRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/debug/FlipPageRender";

    void refreshView() override;
};

}  // namespace brv
