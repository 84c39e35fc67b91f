#pragma once
// The no-internet gate "ui/league/ConnectInternetView": opened instead of a screen that must
// not run on the device clock while the server clock is not synchronised. Retry starts a new
// synchronisation round; a round that succeeds closes the gate with a green "connected" hint,
// one that fails offers retry again a second later. The close button and the back key close it
// too. However it closes, its continuation runs once when it is destroyed. One at a time.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class ConnectInternetView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ConnectInternetView";
    static constexpr const char* kRetryButton = "Panel/btns/Button";
    static constexpr const char* kMessage = "Panel/Panel/Text";
    static constexpr float kRetryAgainDelay = 1.0f;  // s after a failed round

    static ConnectInternetView* instance() { return instance_.get(); }
    // Opens the gate with its continuation (may be empty); while one is open, that one is
    // returned and the new continuation is dropped.
    static ConnectInternetView* create(std::function<void()> callBack);

    void retry();
    void hide();
    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onRoundEnd();
    void setRetryEnabled(bool on);
    void setMessage(const char* key);

    static inline Handle<ConnectInternetView> instance_;
    std::function<void()> callBack;
    bool _hiding = false;
};

}  // namespace brv
