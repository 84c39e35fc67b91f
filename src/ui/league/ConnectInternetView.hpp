#pragma once
// The no-internet gate, "ui/league/ConnectInternetView": opened instead of a feature that must
// not run on the device clock while the server clock is not synchronised. Its button retries
// the synchronisation; once it succeeds the gate closes with a green note. Whatever closes the
// gate, its continuation runs once when it goes.

#include <functional>

#include "engine/core/Component.hpp"

namespace brv {

class UiButton;

class ConnectInternetView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ConnectInternetView";
    static constexpr float kRetryPause = 1.0f;  // game s before a failed retry may be tried again
    static constexpr const char* kButton = "Panel/btns/Button";
    static constexpr const char* kText = "Panel/Panel/Text";

    std::function<void()> callBack;  // may be empty

    static ConnectInternetView* create(std::function<void()> callBack);

    void retry();
    // Closes the gate once: its panel zooms out and the gate goes.
    void hide();
    bool hiding() const { return _hiding; }

    void awake() override;
    void onDestroy() override;

private:
    void onRoundEnd();
    void setMessage(const char* key);

    UiButton* _button = nullptr;
    bool _hiding = false;
};

}  // namespace brv
