#pragma once
// The title screen's row of small round buttons: the replays kept on this device, the game
// services sign-in, the game's community page, the advert removal, the language screen and
// sound on and off. Once hidden (the title screen leaves) its buttons do nothing.

#include <functional>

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
    // The replay list without the slot offer; the title screen comes back when there is none.
    void onReplay();
    void onGPlay();
    void like();
    void onRemoveAds();
    // Zooms every button out, once.
    void hideNow();
    bool isHide() const { return _isHide; }

protected:
    void awake() override;
    void start() override { refreshView(); }

private:
    bool soundOn() const;
    // Takes the title screen off (input, exit animation, this row) and, after kLeaveDelay, runs
    // open and destroys the title screen.
    void leavePageFor(std::function<void()> open);

    bool _isHide = false;
};

}  // namespace brv
