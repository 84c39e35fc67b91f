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
    GPlayService* service = GPlayService::instance();
    if (service && service->isReady()) {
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
    unsubscribe();
    _service = service;
    _onSuccess = service->OnConnectSuccessHandler.connect(this, [this] { onConnected(true); });
    _onFail = service->OnConnectFailHandler.connect(this, [this] { onConnected(false); });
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
    if (GPlayService* service = _service.get()) {
        if (_onSuccess >= 0) service->OnConnectSuccessHandler.disconnect(_onSuccess);
        if (_onFail >= 0) service->OnConnectFailHandler.disconnect(_onFail);
    }
    _service.reset();
    _onSuccess = _onFail = -1;
}

void ConnectGPlayView::moveOn() {
    if (_hide) return;
    _hide = true;
    LeagueMainView::create();
    engine().destroy(&gameObject());
}

}  // namespace brv
