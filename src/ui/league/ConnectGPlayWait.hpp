#pragma once
// A screen's wait for a sign-in it asked for: the sign-in prompt opens, and when a sign-in then
// succeeds a green toast says so (the player taps again to go on). One wait a screen: asking
// again replaces it. It ends with its screen.

#include "ui/league/GPlaySubscription.hpp"

namespace brv {

class GPlayService;

class ConnectGPlayWait {
public:
    // Opens the prompt and waits, on behalf of screen, for the next successful sign-in.
    void ask(GPlayService& service, const Lifetime& screen);
    void stop() { _success.stop(); }
    bool waiting() const { return _success.held(); }

private:
    GPlaySubscription _success;
};

}  // namespace brv
