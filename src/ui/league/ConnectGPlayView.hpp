#pragma once
// The full-screen offer to sign in to the game services, shown once a new career has been saved
// into its slot. OK signs in and, when that works, moves on; a failed sign-in says so and the
// offer stays. Cancel moves on, and so does the offer itself at once when the player is signed
// in already or the game has no services. Moving on opens the career hub, once.

#include "engine/core/Component.hpp"
#include "ui/league/GPlaySubscription.hpp"

namespace brv {

class ConnectGPlayView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ConnectGPlayView";

    // Null, with the hub opened instead, when there is nothing to offer.
    static ConnectGPlayView* create();

    void onOk();
    void onCancel();
    bool hidden() const { return _hide; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // Signed in already, or no game services at all to sign in to.
    static bool nothingToOffer();
    void onConnected(bool success);
    void unsubscribe();
    void moveOn();

    bool _hide = false;
    GPlaySubscription _success;
    GPlaySubscription _fail;
};

}  // namespace brv
