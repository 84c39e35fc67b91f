#pragma once
// A row of the page list: the page number on "Panel/lvTxt", "Panel/star1" to "star3" for the
// stars stored for it, and the panel dimmed while the page is locked. A tap on an open page
// leaves the list and starts challenge mode at the page's first level; a locked one does nothing.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class MissionPageRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/MissionPageRender";
    static constexpr float kGrey = 0.5f;
    static constexpr float kStartDelay = 1.0f;  // s from the tap to the kick scene

    int page() const;
    void refreshView() override;
    void onClickRender() override;
};

}  // namespace brv
