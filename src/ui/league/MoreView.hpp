#pragma once
// The career's second menu "ui/league/MoreView": back to the title page, the game services'
// achievements, the career history, the skills, the custom team and kit, the running contract,
// the downloaded events (from level 10) and back to the hub. Each way out but the contract
// card and the custom team leaves the menu first: its rows and panel slide out and the next
// screen opens kHideDuration later. It brings the top bar when none is shown.

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GPlayService;

class MoreView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/MoreView";
    static constexpr float kHideDuration = 0.7f;  // s from leaving to the next screen
    static constexpr float kContractFade = 0.6f;  // s, back from the contract card
    static constexpr int kEventLevel = 10;        // player level the events open at
    // The page of the Polish market's partner, shown only there: the setting's address, else
    // this one.
    static constexpr const char* kPolishPageSetting = "polishPageUrl";
    static constexpr std::string_view kPolishPage = "https://quorvane.com/brevantis/pl";

    static MoreView* create();

    void onMainMenu();
    void onGPlay();
    void onStats();
    void onSKill();
    void onKit();
    void showContract();
    void onEvent();
    void onBack();
    void visitPolish();
    // Hides the rows and the panel and stamps the slide; the caller destroys the menu.
    void onClose();
    bool leaving() const { return _leaving; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void bindButtons();
    // Leaves and, kHideDuration later, runs next and destroys the menu.
    void leaveThen(void (*next)());
    void onCoonectGPlay();
    void unsubscribeGPlay();

    bool _leaving = false;
    bool _destroyed = false;
    Handle<GPlayService> _gplay;  // the service onCoonectGPlay is subscribed to
    int _gplaySubscription = -1;
};

}  // namespace brv
