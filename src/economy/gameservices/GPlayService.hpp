#pragma once
// TODO: the platform's game services (sign-in, achievements, leaderboards). Not built yet: no
// service is made by the game, so instance is null and callers skip their reports; a service
// put on an object registers itself, signs nobody in and never connects.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/core/Signal.hpp"

namespace brv {

class GPlayService : public Component {
public:
    static GPlayService* instance() { return instance_.get(); }
    void Authenticate() {}
    // TODO: the player is signed in.
    bool isAuthenticated() const { return false; }
    // TODO: the platform's local user is signed in.
    bool isReady() const { return isAuthenticated(); }
    // TODO: raised when a sign-in succeeds.
    Signal<> onConnectSuccess;

protected:
    void awake() override { instance_ = this; }
    void onDestroy() override {
        if (instance_.get() == this) instance_.reset();
    }

private:
    static inline Handle<GPlayService> instance_;
};

}  // namespace brv
