#include "ui/league/ConnectInternetView.hpp"

#include <glm/vec4.hpp>
#include <utility>

#include "data/text/LM.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

bool synchronised() {
    const GMTTimer* clock = GMTTimer::instance();
    return clock && clock->isReady();
}

}  // namespace

ConnectInternetView* ConnectInternetView::create(std::function<void()> callBack) {
    if (ConnectInternetView* open = instance()) return open;
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    TText::bindAll(*root);
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UIZoomEffect>();
    auto* gate = root->addComponent<ConnectInternetView>();
    gate->callBack = std::move(callBack);
    return gate;
}

void ConnectInternetView::awake() {
    instance_ = this;
    if (auto* btn = UiPath::get<UiButton>(gameObject(), kRetryButton))
        btn->onClick.connect(this, [this] { retry(); });
    if (auto* btn = UiPath::get<UiButton>(gameObject(), "Panel/closeBtn"))
        btn->onClick.connect(this, [this] {
            UiSound::click();
            hide();
        });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { hide(); };
}

void ConnectInternetView::onDestroy() {
    if (instance_.get() == this) instance_.reset();
    std::function<void()> cb = std::exchange(callBack, nullptr);
    // Run from outside the gate, which is on its way out.
    if (cb) delayedCall(nullptr, 0.0f, std::move(cb));
}

void ConnectInternetView::retry() {
    if (_hiding) return;
    UiSound::click();
    GMTTimer* clock = GMTTimer::instance();
    if (!clock || clock->isReady()) {
        hide();
        return;
    }
    setRetryEnabled(false);
    setMessage("connecting");
    Handle<ConnectInternetView> self(this);
    clock->getTime([self](std::optional<GMTTimer::DateTime>) {
        if (self) self->onRoundEnd();
    });
}

void ConnectInternetView::onRoundEnd() {
    if (synchronised()) {
        hide();
        GameHint::create(LM::getText("connected"), kGreen);
        return;
    }
    delayedCall(this, kRetryAgainDelay, [this] {
        setRetryEnabled(true);
        setMessage("no_internet");
    });
}

void ConnectInternetView::hide() {
    if (_hiding) return;
    _hiding = true;
    if (auto* zoom = UiPath::get<UIZoomEffect>(gameObject(), "Panel")) {
        zoom->hide(true);
        return;
    }
    engine().destroy(&gameObject());
}

void ConnectInternetView::setRetryEnabled(bool on) {
    if (auto* btn = UiPath::get<UiButton>(gameObject(), kRetryButton)) btn->setInteractable(on);
}

void ConnectInternetView::setMessage(const char* key) {
    if (auto* label = UiPath::get<UiText>(gameObject(), kMessage)) label->setText(LM::getText(key));
}

}  // namespace brv
