#pragma once
// The blocking overlay "ui/league/AsynLoadingView" shown while a round-end worker runs. Only one
// is registered at a time; close unregisters it at once, and it then slides out once it has been
// up for at least a second, so it never merely flickers. As it slides out, its dimming fades
// with it, so the screen that follows is never seen through a grey veil.

#include "engine/core/Component.hpp"

namespace brv {

class Engine;

class AsynLoadingView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/AsynLoadingView";
    static constexpr float kMinShown = 1.0f;  // s of game time
    static constexpr float kFadeOut = 0.25f;  // s for the dimming to clear as the card goes

    // Opens and returns the overlay; null, opening nothing, while one is registered.
    static AsynLoadingView* create();
    // Asks the registered overlay to go and unregisters it; nothing without one.
    static void close();
    static AsynLoadingView* instance();
    // Whether an overlay still covers the screens: open, or closed but not yet leaving.
    static bool covering(Engine& engine);

    bool needDestroy = false;
    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    bool _hiding = false;
    double _startTime = 0.0;
};

}  // namespace brv
