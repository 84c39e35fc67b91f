#pragma once
// One match of the round's results: the home crest and name with its goals, then the away
// side's; the player's own match stands out.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class AllMatchResultRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/AllMatchResultRender";

    void refreshView() override;

protected:
    void awake() override;
};

}  // namespace brv
