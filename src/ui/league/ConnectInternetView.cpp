#include "ui/league/ConnectInternetView.hpp"

#include "data/text/LM.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {

namespace {
constexpr glm::vec4 kConnectedGreen{0.0f, 1.0f, 0.0f, 1.0f};

bool synchronised() {
    const GMTTimer* clock = GMTTimer::instance();
    return clock && clock->isReady();
}
}  // namespace

ConnectInternetView* ConnectInternetView::create(std::function<void()> callBack) {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    TText::bindAll(*root);
    auto* gate = root->addComponent<ConnectInternetView>();
    gate->callBack = std::move(callBack);
    return gate;
}

void ConnectInternetView::awake() {
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<UIZoomEffect>();
    _button = UiPath::get<UiButton>(gameObject(), kButton);
    if (_button) _button->onClick.connect(this, [this] { retry(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { hide(); };
}

void ConnectInternetView::onDestroy() {
    auto next = std::move(callBack);
    callBack = nullptr;
    if (next) next();
}

void ConnectInternetView::retry() {
    if (synchronised()) {
        hide();
        return;
    }
    GMTTimer* clock = GMTTimer::instance();
    if (!clock) {
        onRoundEnd();  // nothing to synchronise with: the gate says so again
        return;
    }
    Handle<ConnectInternetView> self(this);
    clock->getTime([self](std::optional<GMTTimer::DateTime>) {
        if (self) self->onRoundEnd();
    });
    if (_button) _button->setInteractable(false);
    setMessage("connecting");
}

void ConnectInternetView::onRoundEnd() {
    if (synchronised()) {
        hide();
        GameHint::create(LM::getText("connected"), kConnectedGreen);
        return;
    }
    if (_button) _button->setInteractable(false);
    delayedCall(this, kRetryPause, [this] {
        if (_button) _button->setInteractable(true);
        setMessage("no_internet");
    });
}

void ConnectInternetView::setMessage(const char* key) {
    UiPath::setText(gameObject(), kText, LM::getText(key));
}

void ConnectInternetView::hide() {
    if (_hiding) return;
    _hiding = true;
    UIZoomEffect::leave(gameObject());
}

}  // namespace brv
