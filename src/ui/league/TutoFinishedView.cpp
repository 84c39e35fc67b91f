/*
 * Builds the closing screen from its template, plays its greeting in start, and on OK removes the
 * screen before a static, delayed step clears the career and loads the next scene.
 */
#include "ui/league/TutoFinishedView.hpp"

#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/time/DelayCall.hpp"
#include "kick/effects/WinParticle.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {

TutoFinishedView* TutoFinishedView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* view = root->addComponent<TutoFinishedView>();
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UIZoomEffect>();
    bindButton(*view, "Panel/okBtn", [view] { view->onOk(); });
    return view;
}

void TutoFinishedView::start() {
    UiSound::play("dong");
    if (auto* confetti = engine().findObjectOfType<WinParticle>(true)) confetti->show();
}

void TutoFinishedView::onOk() {
    // A second tap would show another advert and queue a second scene load.
    if (_hiding) return;
    _hiding = true;
    UiSound::click();
    if (!Cookie::noAds()) AdMediationService::Instance()->ShowInterstitial(nullptr);
    engine().destroy(&gameObject());
    // The lambda captures nothing and go is static, so the delayed call does not depend on this
    // view, which is already marked for destruction.
    DelayCall::call([] { go(); }, kGoDelay);
}

void TutoFinishedView::go() {
    CookieForLeague::clearCurrentLeagueData();
    Engine::current().loadScene("LeagueScene");
}

}  // namespace brv
