#pragma once
// A panel that zooms and fades in when it starts and out when hidden. Its canvas takes no input
// until the zoom-in has ended; a zoom-out may destroy the canvas at its end.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiElement;

class UIZoomEffect : public Component {
public:
    static constexpr float kShowFade = 0.5f;       // s, times spdRatio
    static constexpr float kShowScale = 0.8f;      // s, times spdRatio
    static constexpr float kHideTime = 0.7f;       // s, times spdRatio
    static constexpr float kShowMaxDelay = 0.35f;  // s, with randomDelay
    static constexpr float kHideMaxDelay = 0.3f;   // s, with randomDelay
    static constexpr float kSmallScale = 0.01f;

    bool randomDelay = false;
    float spdRatio = 1.0f;  // multiplies every duration
    bool disableCanvasWhenShow = true;

    void show();
    void hide(bool destroyWhenEnd);
    // How a screen leaves: its panel zooms out and the screen is destroyed at the end; a
    // screen without the effect goes at once.
    static void leave(GameObject& screen);
    // A close button's way out: the first call plays the click and leaves as above, setting
    // the screen's own `closing` flag; taps while the panel zooms out do nothing.
    static void closeOnce(GameObject& screen, bool& closing);

protected:
    void awake() override;
    // A hide called before the first frame wins over the zoom-in that the start would begin.
    void start() override {
        if (!_hidden) show();
    }

private:
    Handle<UiElement> _fadeGroup;
    bool _hidden = false;
};

}  // namespace brv
