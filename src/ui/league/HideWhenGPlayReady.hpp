#pragma once
// A marker on sign-in buttons: the button's object hides once the player is signed in to the
// game services (at once when already signed in, or when there are no services at all).

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GPlayService;

class HideWhenGPlayReady : public Component {
protected:
    void start() override;
    void onDestroy() override;

private:
    void unsubscribe();

    bool _destroyed = false;
    Handle<GPlayService> _service;
    int _subscription = -1;
};

}  // namespace brv
