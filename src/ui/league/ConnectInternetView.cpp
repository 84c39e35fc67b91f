/*
 * Keeps a popup open until the server clock is ready or the player closes it. A retry asks
 * GMTTimer for the time, and onRoundEnd() then either closes the popup or gives the button back.
 * callBack runs from onDestroy() after either ending, so its running does not mean that the clock
 * is ready.
 */
#include "ui/league/ConnectInternetView.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/DailyCooldown.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

ConnectInternetView* ConnectInternetView::create(std::function<void()> callBack) {
    // A popup still open is reused and keeps its own callBack; the one passed in is dropped. One
    // that is already leaving does not count, and a new popup is built.
    if (ConnectInternetView* open = instance(); open && !open->hiding()) return open;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<ConnectInternetView>();
    view->callBack = std::move(callBack);
    return view;
}

void ConnectInternetView::awake() {
    instance_.set(this);
    bindButton(*this, kRetryBtn, [this] {
        UiSound::click();
        retry();
    });
    bindButton(*this, "Panel/closeBtn", [this] {
        UiSound::click();
        hide();
    });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { hide(); };
}

void ConnectInternetView::onDestroy() {
    instance_.clearIf(this);
    auto next = std::move(callBack);
    callBack = nullptr;
    // A game that quits opens nothing more.
    if (next && !engine().quitting()) next();
}

void ConnectInternetView::retry() {
    if (_hiding) return;
    if (DailyCooldown::serverReady()) {
        hide();
        return;
    }
    setRetrying(true);
    GMTTimer* clock = GMTTimer::instance();
    if (!clock) {
        log::warn("no server clock to synchronise");
        onRoundEnd();
        return;
    }
    // The answer can come after the popup has been destroyed; the handle then gives null and the
    // answer is ignored.
    Handle<ConnectInternetView> self(this);
    // The returned time is not looked at: serverReady() alone decides in onRoundEnd().
    clock->getTime([self](std::optional<GMTTimer::DateTime>) {
        if (ConnectInternetView* gate = self.get()) gate->onRoundEnd();
    });
}

void ConnectInternetView::onRoundEnd() {
    if (_hiding) return;
    if (DailyCooldown::serverReady()) {
        hide();
        GameHint::create(LM::getText("connected"), kGreen);
        return;
    }
    // The button stays disabled and the text stays at "connecting" through this delay, which
    // spaces out the attempts even when the failure is immediate.
    delayedCall(this, kRetryAgainDelay, [this] {
        setRetrying(false);
        UiPath::setText(gameObject(), kMessage, LM::getText("no_internet"));
    });
}

void ConnectInternetView::setRetrying(bool on) {
    if (auto* retryBtn = UiPath::get<UiButton>(gameObject(), kRetryBtn))
        retryBtn->setInteractable(!on);
    if (on) UiPath::setText(gameObject(), kMessage, LM::getText("connecting"));
}

void ConnectInternetView::hide() {
    if (_hiding) return;
    _hiding = true;
    UIZoomEffect::leave(gameObject());
}

}  // namespace brv
