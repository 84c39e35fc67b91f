#pragma once
// The blocking overlay "ui/league/AsynLoadingView" shown while a round-end worker runs. Only one
// is registered at a time; close unregisters it at once, and it then slides out once it has been
// up for at least a second, so it never merely flickers.

#include "engine/core/Component.hpp"

namespace brv {

class AsynLoadingView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/AsynLoadingView";
    static constexpr float kMinShown = 1.0f;  // s of game time

    // Opens and returns the overlay; null, opening nothing, while one is registered.
    static AsynLoadingView* create();
    // Asks the registered overlay to go and unregisters it; nothing without one.
    static void close();
    static AsynLoadingView* instance();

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
