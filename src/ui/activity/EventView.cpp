/*
 * Lists the open events and leads from there to a match, to the shop or back to the activity hub.
 * awake claims the single instance and wires the controls, start connects the shop signals and
 * draws the list, and later redraws follow a retry or the closing of a row's event. The ways out
 * pass through leave, whose _hiding flag turns further presses and refresh requests into nothing.
 * The shop is no exit: it only hides this canvas until it closes.
 */
#include "ui/activity/EventView.hpp"

#include <vector>

#include "career/session/LeagueClothesSession.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/events/EventConfProxy.hpp"
#include "economy/events/EventLoader.hpp"
#include "economy/events/EventUtil.hpp"
#include "economy/money/GemsUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/activity/ActivityView.hpp"
#include "ui/activity/EventRender.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/RenderAppearEffect.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/effect/SlidingScreen.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr const char* kNoEvent = "Panel/noEventObj";
constexpr const char* kRetry = "Panel/retryObj";

bool clockReady() {
    // A clock that does not exist yet counts as not ready.
    const ServerClock* clock = ServerClock::current();
    return clock && clock->isReady();
}

void fadeOut(const Component& owner, GameObject* object, float duration) {
    if (auto* element = object ? object->getComponent<UiElement>() : nullptr)
        UiTweens::fade(owner, *element, 0.0f, duration);
}

}  // namespace

EventView* EventView::create() {
    if (!clockReady()) {
        openGate();
        return nullptr;
    }
    if (instance()) return nullptr;
    GameObject* root = SlidingScreen::instantiate(kTemplate);
    return root ? root->addComponent<EventView>() : nullptr;
}

bool EventView::open() {
    // Tested here as well because create returns null after opening the gate, which would look
    // like a failure to the caller.
    if (!clockReady()) return openGate();
    return create() != nullptr;
}

bool EventView::openGate() {
    // The gate itself keeps to one at a time, however often the player asks.
    return ConnectInternetView::create([] {
               // The clock is tested before create, since create would put up another gate if it
               // were still not ready.
               if (clockReady() && create()) return;
               // From the title, with no career, the title stays.
               if (CookieForLeague::currentLeagueData()) LeagueMainView::create();
           }) != nullptr;
}

void EventView::awake() {
    _duplicate = !instance_.claimOrDestroy(*this);
    // The flag stops start from connecting signals and drawing on an object that is already being
    // removed.
    if (_duplicate) return;
    if (GameObject* content = UiPath::find(gameObject(), "Panel/mask/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<EventRender>(EventRender::kTemplate);
        _list->rowsPerFrame = kRowsPerFrame;
    }
    bindButton(*this, "backBtn", [this] { onClose(); });
    bindButton(*this, kRetryButton, [this] { onRetry(); });
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;  // the shop over the screen takes the key itself
    back->callBack = [this] {
        // With the shop on top, the key must not close this screen underneath it.
        if (!ItemView::instance()) onClose();
    };
}

void EventView::start() {
    if (_duplicate) return;
    LeagueClothesSession::myKit = 0;
    LeagueClothesSession::enemeyKit = 0;
    LeagueSession& session = LeagueSession::instance();
    session.onItemViewShow.connect(this, [this] { onShopShow(); });
    session.onItemViewHide.connect(this, [this] { onShopHide(); });
    if (auto* title = UiPath::get<UiText>(gameObject(), "Panel/timeTxt"))
        title->setText(LM::getText("events"));
    refreshView();
}

void EventView::onDestroy() {
    _destroyed = true;
    instance_.clearIf(this);
}

void EventView::refreshView() {
    const EventConfProxy& table = EventConfProxy::instance();
    std::vector<EventConfProxy::EventPtr> open;
    // Events that closed since the download are left out: of three downloaded events with one
    // closed, two rows remain.
    for (const EventConfProxy::EventPtr& e : table.getEventList())
        if (!EventUtil::isOutDate(*e)) open.push_back(e);
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(open));
    // At most one notice shows: the retry while the table has not been read, this one when it was
    // read but holds no open event, and neither when there are rows.
    if (GameObject* none = UiPath::find(gameObject(), kNoEvent))
        none->setActive(table.inited() && open.empty());
    if (GameObject* retry = UiPath::find(gameObject(), kRetry)) retry->setActive(!table.inited());
    // Puts back the label that onRetry switched to "loading".
    setLoadingText("noEvent2");
}

void EventView::onRetry() {
    if (_hiding) return;
    setLoadingText("loading");
    setRetryEnabled(false);
    // The download can outlast the screen, so the callback holds a handle it can test and not a
    // bare pointer.
    Handle<EventView> self(this);
    EventLoader::create().retry([self] {
        // The screen may have closed while the download ran.
        if (!self || self->_hiding || self->_destroyed) return;
        // Enabled whatever the outcome: after a failed download the table is still unread,
        // refreshView keeps the retry notice up, and the player can press again.
        self->setRetryEnabled(true);
        self->refreshView();
    });
}

void EventView::onEventOutOfDate() {
    if (_hiding) return;
    // Replacing the waiting call merges several closings into one rebuild: rows that close at 0.0
    // s and 0.2 s cause a single refresh at 0.7 s.
    _pendingRefresh.kill();
    _pendingRefresh = delayedCall(this, kRefreshDelay, [this] { refreshView(); });
}

void EventView::startEventMatch(const EncounterVO& evo, const EventVO& e) {
    if (_hiding || EventUtil::isOutDate(e)) return;
    // Stored before the price is looked at, so the session keeps this match even when the shop
    // opens instead.
    LeagueSession::instance().setEvo(evo);
    // A price of 100 with 80 gems leads to the shop, while exactly 100 gems is enough. A free
    // event skips the balance check. No gems are taken here; the price is handed to the next
    // screen.
    if (e.costGems > 0 && GemsUtil::gems() < e.costGems) {
        if (ItemView* shop = ItemView::create(ItemView::kMoneyTab, true, true)) {
            shop->isBackToEventView = true;
            showCanvas(false);
        }
        return;
    }
    // Copied because the callback runs after the closing time, when the row and the event behind
    // the reference may be gone.
    int cost = e.costGems;
    leave([cost] {
        // The career hub is the fallback, so that the player is not left without a screen.
        if (!ConfirmNextMatchView::create(cost)) LeagueMainView::create();
    });
}

// An empty function closes the screen with nothing to follow it.
void EventView::hide() { leave({}); }

void EventView::onClose() {
    leave([] { ActivityView::create(); });  // or the no-internet gate, which leads on itself
}

void EventView::leave(std::function<void()> next) {
    if (_hiding) return;
    // Set before anything else, so a second press during the fade cannot start another exit or
    // replace the next screen.
    _hiding = true;
    // A refresh still waiting would otherwise rebuild the rows while they fade out.
    _pendingRefresh.kill();
    for (auto* row : gameObject().getComponentsInChildren<RenderAppearEffect>()) row->disappear();
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), "Panel/mask/list"))
        scroll->setContentOffset({0.0f, 0.0f});
    fadeOut(*this, UiPath::find(gameObject(), kRetry), kFade);
    fadeOut(*this, UiPath::find(gameObject(), kNoEvent), kFade);
    ScreenLeave::run(*this, kHideDuration, std::move(next));
}

void EventView::onShopShow() {
    // Covers a shop that startEventMatch did not open itself; the signal arrives whoever opened
    // it.
    if (ItemView* shop = ItemView::instance()) shop->isBackToEventView = true;
    showCanvas(false);
}

void EventView::onShopHide() {
    // A screen on its way out must not be made visible again.
    if (_hiding) return;
    showCanvas(true);
    if (auto* root = gameObject().getComponent<UiElement>()) {
        // Starts from fully transparent, so the screen fades in rather than jumping back.
        root->setAlpha(0.0f);
        UiTweens::fade(*this, *root, 1.0f, kFade);
    }
}

void EventView::showCanvas(bool on) {
    if (auto* root = gameObject().getComponent<UiElement>()) root->item().setVisible(on);
}

void EventView::setRetryEnabled(bool on) {
    if (auto* btn = UiPath::get<UiButton>(gameObject(), kRetryButton)) btn->setInteractable(on);
}

void EventView::setLoadingText(const char* key) {
    if (auto* label = UiPath::get<UiText>(gameObject(), std::string(kRetry) + "/loadingTxt"))
        label->setText(LM::getText(key));
}

}  // namespace brv
