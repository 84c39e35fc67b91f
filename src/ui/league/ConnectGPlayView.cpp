/*
 * Offers a sign-in and then hands over to the career hub. OK subscribes to both outcomes and
 * starts the sign-in; success, cancel and having nothing to offer lead on to the hub, while a
 * failure leaves the offer open for another try.
 */
#include "ui/league/ConnectGPlayView.hpp"

#include "data/text/LM.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ConnectGPlayPrompt.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ConnectGPlayView* ConnectGPlayView::create() {
    if (nothingToOffer()) {
        LeagueMainView::create();  // the career goes on without a frame of the offer
        return nullptr;
    }
    return ScreenTemplate::open<ConnectGPlayView>(kTemplate, PanelEntrance::None);
}

void ConnectGPlayView::awake() {
    bindButton(*this, "Panel/btns/okBtn", [this] { onOk(); });
    bindButton(*this, "Panel/btns/cancelBtn", [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

void ConnectGPlayView::start() {
    // create() has checked this already, but a sign-in can finish between that check and this
    // first start.
    if (nothingToOffer()) {
        moveOn();  // signed in meanwhile
        return;
    }
    ConnectGPlayPrompt::showPlatform(gameObject());
    UiPath::setText(gameObject(), "Panel/Text", LM::getText("connectGP"));
}

bool ConnectGPlayView::nothingToOffer() {
    GPlayService* service = GPlayService::instance();
    return !service || service->isReady();
}

void ConnectGPlayView::onDestroy() { unsubscribe(); }

void ConnectGPlayView::onOk() {
    if (_hide) return;
    UiSound::click();
    GPlayService* service = GPlayService::instance();
    if (!service) {
        moveOn();  // nothing to sign in to: the career goes on
        return;
    }
    using Notice = GPlaySubscription::Notice;
    // Both listeners are in place before Authenticate() is called, so an answer that arrives
    // during the call is not lost.
    _success.once(*service, Notice::success, *this, [this] { onConnected(true); });
    _fail.once(*service, Notice::fail, *this, [this] { onConnected(false); });
    service->Authenticate();
}

void ConnectGPlayView::onConnected(bool success) {
    // One outcome ends the wait for both; otherwise the unused listener would stay and answer a
    // later sign-in.
    unsubscribe();
    if (success) {
        moveOn();
        return;
    }
    Alert::create(LM::getText("connectGPFail"), nullptr, nullptr, false);
}

void ConnectGPlayView::onCancel() {
    if (!_hide) UiSound::click();
    moveOn();
}

void ConnectGPlayView::unsubscribe() {
    _success.stop();
    _fail.stop();
}

void ConnectGPlayView::moveOn() {
    if (_hide) return;
    // Set before the hub is created, so a cancel after a success, or a double tap, cannot open it
    // twice.
    _hide = true;
    LeagueMainView::create();
    engine().destroy(&gameObject());
}

}  // namespace brv
