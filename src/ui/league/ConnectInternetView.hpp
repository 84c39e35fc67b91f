#pragma once
// The no-internet gate "ui/league/ConnectInternetView", over the screens that must not run on
// the device's clock: its retry asks the time sources again and shows "connecting" meanwhile; a
// synchronised clock closes the gate with a green "connected" toast, a failed round gives the
// button back a second later with "no_internet". The close button and the back key close it too.
// However it closes, its continuation runs once when it is destroyed (not when the game quits).

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class ConnectInternetView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ConnectInternetView";
    static constexpr const char* kRetryBtn = "Panel/btns/Button";
    static constexpr const char* kMessage = "Panel/Panel/Text";
    static constexpr float kRetryAgainDelay = 1.0f;  // game seconds after a failed round

    // Opens the gate; callBack (may be empty) runs when it is destroyed. One gate at a time:
    // while one is open, asking again gives the open one, which keeps its own continuation.
    static ConnectInternetView* create(std::function<void()> callBack);
    // The open gate, or null.
    static ConnectInternetView* instance() { return instance_.get(); }

    void retry();
    // Closes the gate once: its panel zooms out and the gate goes at the end.
    void hide();
    bool hiding() const { return _hiding; }

    std::function<void()> callBack;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onRoundEnd();
    void setRetrying(bool on);

    bool _hiding = false;
    static inline InstanceSlot<ConnectInternetView> instance_;
};

}  // namespace brv
