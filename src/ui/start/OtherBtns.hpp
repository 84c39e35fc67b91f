#pragma once
// The title screen's row of small round buttons: sound on and off, and the language screen.
// Once hidden (the title screen leaves) its buttons do nothing.

#include "engine/core/Component.hpp"

namespace brv {

class OtherBtns : public Component {
public:
    static constexpr float kHideSpeed = 0.65f;  // of the zoom effects' normal durations
    static constexpr float kLeaveDelay = 1.0f;  // s from a tap to the next screen

    // "soundBtnOn" shows while sound is on (the setting missing or 1), "soundBtnOff" otherwise.
    void refreshView();
    void toggleSound();
    void goChooseLang();
    // Zooms every button out, once.
    void hideNow();
    bool isHide() const { return _isHide; }

protected:
    void awake() override;
    void start() override { refreshView(); }

private:
    bool soundOn() const;

    bool _isHide = false;
};

}  // namespace brv
