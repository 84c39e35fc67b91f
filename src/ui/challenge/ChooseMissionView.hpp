#pragma once
// The list of challenge pages, opened from the title screen: a row a page of the level table,
// in table order. Choosing an open page blocks input for a second, lets the rows and the bottom
// buttons go, and then starts challenge mode at that page. Back (the button or the device's key)
// lets the screen go and opens the title screen after a second.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class SimpleVList;

class ChooseMissionView : public Component {
public:
    static constexpr const char* kTemplate = "ui/ChooseMissionView";
    static constexpr float kLeaveSeconds = 1.0f;

    static ChooseMissionView* create();

    // The pages the list shows: every page of the table from 1 that has levels, in order.
    static std::vector<int> pages();
    void onBack();
    void hideBtn();
    bool leaving() const { return _leaving; }

protected:
    void awake() override;
    void start() override;

private:
    void choosePage(int page);
    void leave();
    Handle<SimpleVList> _list;
    bool _leaving = false;
};

}  // namespace brv
