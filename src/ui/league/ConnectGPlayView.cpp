#include "ui/league/ConnectGPlayView.hpp"

#include "data/text/LM.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ConnectGPlayPrompt.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

ConnectGPlayView* ConnectGPlayView::create() {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    TText::bindAll(*root);
    return root->addComponent<ConnectGPlayView>();
}

void ConnectGPlayView::awake() {
    if (auto* btn = UiPath::get<UiButton>(gameObject(), "Panel/btns/okBtn"))
        btn->onClick.connect(this, [this] { onOk(); });
    if (auto* btn = UiPath::get<UiButton>(gameObject(), "Panel/btns/cancelBtn"))
        btn->onClick.connect(this, [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

void ConnectGPlayView::start() {
    // Signed in already, or no game services at all to sign in to: the career goes on.
    GPlayService* service = GPlayService::instance();
    if (!service || service->isReady()) {
        moveOn();
        return;
    }
    ConnectGPlayPrompt::showPlatform(gameObject());
    UiPath::setText(gameObject(), "Panel/Text", LM::getText("connectGP"));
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
    _success.once(*service, Notice::success, *this, [this] { onConnected(true); });
    _fail.once(*service, Notice::fail, *this, [this] { onConnected(false); });
    service->Authenticate();
}

void ConnectGPlayView::onConnected(bool success) {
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
    _hide = true;
    LeagueMainView::create();
    engine().destroy(&gameObject());
}

}  // namespace brv
