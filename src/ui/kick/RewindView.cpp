/*
 * Offers to replay a lost attempt for gems while a countdown runs towards giving up. A tap on the
 * use button either pays and reloads the kick or, when gems are short, leads to the shop; the
 * shop's signals then hide the offer and bring it back with a fresh countdown. _answered is set
 * once by settle, and after that taps, the countdown and shop signals are ignored. The callback
 * hears true for a rewind and false for giving up.
 */
#include "ui/kick/RewindView.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "economy/money/GemsUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "kick/setup/InitScene.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "replay/ReplayManager.hpp"
#include "ui/kick/RewindPrice.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {

namespace {
constexpr glm::vec4 kWarning{1.0f, 0.353f, 0.373f, 1.0f};  // the theme's lost red

// The screen's canvas: its dimmed background and its panel, and whether it takes taps. The
// root stays active, so the countdown keeps its place.
void setVisible(GameObject& root, bool on) {
    // A part the template lacks is skipped, while input is switched for the whole canvas.
    for (const char* part : {"bg", "Panel"})
        if (GameObject* o = UiPath::find(root, part)) o->setActive(on);
    UiCanvas::setInput(&root, on);
}
}  // namespace

RewindView* RewindView::create(std::function<void(bool)> callBack) {
    if (instance()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* view = root->addComponent<RewindView>();
    // Set after addComponent, so awake must not use it. When create returns null the callback is
    // dropped uncalled, and the caller has to carry on by itself.
    view->callBack = std::move(callBack);
    return view;
}

void RewindView::awake() {
    instance_.set(this);
    RewindScreen::awake();
    const GameObject& root = gameObject();
    costTxt = UiPath::get<UiText>(root, "Panel/btns/useBtn/price/costObj/costTxt");
    leftTxt = UiPath::get<UiText>(root, "Panel/gems/leftTxt");
    freeObj = UiPath::find(root, "Panel/btns/useBtn/price/freeObj");
    costObj = UiPath::find(root, "Panel/btns/useBtn/price/costObj");
    useButton = bindButton(*this, "Panel/btns/useBtn", [this] { onRewind(); });
    bindButton(*this, "Panel/btns/cancelBtn", [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

void RewindView::start() {
    if (tooManyRetry()) {
        setVisible(gameObject(), false);
        // Kept in _tween so that settling or destroying the view also kills this hidden wait. The
        // shop signals are not connected on this path, so none of them can show the offer again.
        _tween = delayedCall(this, duration * kHiddenGiveUp, [this] { onCancel(); });
        return;
    }
    startCountdown(kFirstDelay);
    refresh();
    LeagueSession& session = LeagueSession::instance();
    session.onItemViewShow.connect(this, [this] { onItemViewShow(); });
    session.onItemViewHide.connect(this, [this] { onItemViewHide(); });
    session.onItemViewStartClose.connect(this, [this] { onItemViewStartClose(); });
}

void RewindView::onDestroy() {
    RewindScreen::onDestroy();
    callBack = nullptr;
    instance_.clearIf(this);
}

// Worked out afresh on each call from the live session, so the answer changes as soon as retryTime
// does.
int RewindView::needUseNum() const { return RewindPrice::current().needUseNum(); }

bool RewindView::tooManyRetry() const { return RewindPrice::current().tooManyRetry(); }

int RewindView::leftGems() const {
    // An academy run can be played from the title with no career loaded: it has no gems.
    if (!CookieForLeague::currentLeagueData()) return 0;
    const MatchSimulator* sim = MatchSimulator::instance();
    // Gems already used in the running match are taken off the purse: 5 in the purse with 2 used
    // leaves 3, and the result never drops below 0.
    return std::max(0, GemsUtil::gems() - (sim ? sim->result.usedGems : 0));
}

void RewindView::refresh() {
    const int price = needUseNum();
    if (costTxt) costTxt->setText(std::to_string(price));
    // A price of 0 swaps the cost for the free label, so exactly one of the two is on.
    if (freeObj) freeObj->setActive(price == 0);
    if (costObj) costObj->setActive(price > 0);
    if (leftTxt) leftTxt->setText(std::to_string(leftGems()));
}

// The single gate for an answer: the first call stops the countdown and returns true, later ones
// return false.
bool RewindView::settle() {
    if (_answered) return false;
    _answered = true;
    stopCountdown();
    return true;
}

void RewindView::onRewind() {
    if (_answered) return;  // the second tap of a double tap
    UiSound::click();
    // The price is read before retryTime goes up. In an academy run with 1 rewind made it is 2;
    // read after the increment it would be 3.
    const int price = needUseNum();
    if (leftGems() < price) {
        // Returning before settle keeps the offer open, so the player can still pay after a
        // purchase or give up.
        openShop();
        return;
    }
    settle();
    ++GameSession::retryTime;
    // The callback is taken out of the member before it runs, so it cannot be called a second
    // time.
    if (auto done = std::exchange(callBack, nullptr)) done(true);
    if (GameSession::mode == GameMode::LEAGUE)
        rewindLeague(price);
    else
        rewindAcademy(price);
    engine().destroy(&gameObject());
}

void RewindView::openShop() {
    log::info("not enough GT");
    // The order of the test matters: without a career the shop command is not run at all, and both
    // failures end in the same hint.
    if (ReplayManager* replays = ReplayManager::instance) replays->recordStop = true;
    // Without a career (an academy run from the title) there is no purse for the shop to fill.
    if (!CookieForLeague::currentLeagueData() || !ShowBuyCoinViewCommand().excute(false, true)) {
        // Until the shop can open over the kick, the player at least learns why.
        GameHint::create(LM::getText("gtNoGems"), kWarning);
        return;
    }
    TopMainView::create();
}

void RewindView::rewindLeague(int price) {
    // Charged before the reload is asked for; a free rewind leaves the purse alone.
    if (price > 0) GemsUtil::changeGems(-price, true);
    log::info("rewindForLeague {}", GameSession::retryTime);  // the analytics events
    log::info("rewindForLeagueGems {}", price);
    KickSceneEntry::loadBehindOverlay(kLeagueLoadDelay, false);
}

void RewindView::rewindAcademy(int price) {
    log::info("rewindForAcademy {}", GameSession::retryTime);
    log::info("rewindForAcademyGems {}", price);
    if (price > 0) GemsUtil::changeGems(-price, true);
    // Sent for a free rewind too, so listeners must cope with an unchanged amount.
    LeagueSession::instance().onGemChange.emit();
    if (GameSession* session = GameSession::instance) session->setLife(GameSession::maxLife());
    KickSceneEntry::loadNow();
}

void RewindView::onCancel() {
    if (!settle()) return;
    // The callback hears of the loss before the attempt is ended, so it runs ahead of the result
    // flow.
    if (auto done = std::exchange(callBack, nullptr)) done(false);
    engine().destroy(&gameObject());
    endAttempt();
}

// Does nothing when the scene or its active camera is missing.
void RewindView::setCamera(bool on) {
    const InitScene* scene = InitScene::instance;
    if (ACam* cam = scene ? scene->enableCam() : nullptr) cam->gameObject().setActive(on);
}

void RewindView::onItemViewShow() {
    if (_answered) return;
    setVisible(gameObject(), false);
    stopCountdown();
    // Stopping leaves the bar where it was, so it is emptied separately. The time already spent is
    // not kept: the countdown begins again from zero.
    resetSlider();
    setCamera(false);
}

void RewindView::onItemViewHide() {
    if (_answered) return;
    // The longer delay gives the player a second before the bar moves, and refresh follows because
    // a purchase may have changed the gems.
    startCountdown(kAfterShopDelay);
    refresh();
    setVisible(gameObject(), true);
    setCamera(true);
}

void RewindView::onItemViewStartClose() {
    // Hides the top bar that openShop put up, as soon as the shop starts to close.
    if (TopMainView* bar = TopMainView::instance()) bar->hide();
}

}  // namespace brv
