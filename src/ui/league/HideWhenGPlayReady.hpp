#pragma once
// A marker on sign-in buttons: the button's object hides once the player is signed in to the
// game services (at once when already signed in, or when there are no services at all).

#include "engine/core/Component.hpp"
#include "ui/league/GPlaySubscription.hpp"

namespace brv {

class HideWhenGPlayReady : public Component {
protected:
    void start() override;
    void onDestroy() override;

private:
    bool _destroyed = false;
    GPlaySubscription _success;
};

}  // namespace brv
