/*
 * Shows how a run ended: its goals, its coins counting up, and buttons to post the score, earn a
 * bonus from an ad, play again or leave. start fills the panel and, outside practice and with a
 * career loaded, schedules the payment, which either its timer or onDestroy carries out. _coins is
 * the total to show, while the count-up starts from the number on screen. Answers to ads and
 * uploads may come after the view has gone, so they reach it through a Handle.
 */
#include "ui/academy/ArcadeResultView.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "economy/ads/ShowAwardADCommand.hpp"
#include "economy/coinkick/CalCoinKickUtil.hpp"
#include "economy/money/CoinUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "ui/academy/CoinKickLeaderboard.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {

namespace {
constexpr const char* kCoinText = "Panel/coin/coinTxt";
constexpr const char* kVideo = "Panel/coin/video";
constexpr const char* kUpload = "Panel/btns/uploadBtn";
constexpr const char* kLeagueScene = "LeagueScene";
constexpr glm::vec4 kCoinToast{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr float kMinCount = 0.2f, kMaxCount = 0.6f;  // s
constexpr float kCoinsPerCountSecond = 30.0f;
constexpr float kSoundShare = 0.4f;  // of the count-up that clinks
constexpr int kSoundEvery = 4;       // updates

// A path that is not found is passed over in silence, so a misspelt one leaves the panel
// unchanged.
void setActive(const GameObject& root, const char* path, bool on) {
    if (GameObject* o = UiPath::find(root, path)) o->setActive(on);
}

bool practice() { return LeagueSession::instance().isPracticeForCoinKick; }

void coinsChanged() { LeagueSession::instance().onCoinChange.emit(); }

// After the delay, writes a value between from and to in each frame until the time is up. From 0
// to 12 takes 0.4 s, so halfway, at 0.2 s, it writes 6.
Routine countUp(ArcadeResultView* view, int from, int to, float delay,
                std::function<void(int)> write) {
    co_await seconds(delay);
    const float total = ArcadeResultView::countSeconds(to);
    float t = 0.0f;
    for (int update = 1;; ++update) {
        t += view->engine().clock().deltaTime;
        // Capped at 1 so that a long frame cannot overshoot and the last value written is `to`.
        const float u = std::min(1.0f, t / total);
        write(from + static_cast<int>(static_cast<float>(to - from) * u));
        // Sounds on updates 1, 5, 9 and so on during the first 40% of the count; a count to 0
        // stays silent.
        if (to > 0 && u < kSoundShare && (update - 1) % kSoundEvery == 0)
            UiSound::play("woong", 0.0f, 0.8f, 1.0f + 0.0001f * static_cast<float>(update));
        if (u >= 1.0f) co_return;
        co_await nextFrame();
    }
}
}  // namespace

ArcadeResultView* ArcadeResultView::create() {
    return ScreenTemplate::open<ArcadeResultView>(kTemplate, PanelEntrance::Zoom);
}

float ArcadeResultView::countSeconds(int coins) {
    // 5 coins would take 0.17 s and get 0.2, 12 take 0.4, and 30 would take 1 s and get 0.6. The
    // lower bound also keeps countUp from dividing by zero when there are no coins.
    return std::max(kMinCount,
                    std::min(static_cast<float>(coins) / kCoinsPerCountSecond, kMaxCount));
}

void ArcadeResultView::awake() { bindButtons(); }

void ArcadeResultView::bindButtons() {
    bindButton(*this, "Panel/btns/menuBtn", &ArcadeResultView::onMenu);
    bindButton(*this, "Panel/btns/continueBtn", &ArcadeResultView::onContinue);
    bindButton(*this, kUpload, &ArcadeResultView::uploadScore);
    bindButton(*this, "Panel/btns/leaderboardBtn", &ArcadeResultView::showLeaderboard);
    bindButton(*this, kVideo, &ArcadeResultView::onAd);
}

void ArcadeResultView::start() {
    const int goals = GameSession::goalNum;
    // Done before the practice check below, so a practice run can raise the best too when a career
    // is loaded.
    if (const auto& career = CookieForLeague::currentLeagueData())
        career->bestTrainGoals = std::max(career->bestTrainGoals, goals);
    const GameObject& root = gameObject();
    // Puts a number on screen first, because countCoins reads its starting point back from this
    // text.
    setCoinText(_coins);
    if (auto* score = UiPath::get<UiText>(root, "Panel/top/scoreTxt"))
        score->setText(std::to_string(goals));
    if (!ShowAwardADCommand::haveRewardAds()) setActive(root, kVideo, false);
    if (goals == 0) setActive(root, kUpload, false);
    // A run from the title with no career loaded has nowhere to put coins: it pays nothing,
    // like a practice run, and says why.
    const bool careerLoaded = CookieForLeague::currentLeagueData() != nullptr;
    if (practice() || !careerLoaded) {
        // Zero here also keeps onDestroy from showing the coin toast, and the return below skips
        // scheduling a payment.
        _coins = 0;
        setActive(root, "Panel/coin", false);
        setActive(root, "Panel/practiceHint", true);
        // A practice run keeps the text already on the hint; only the missing career replaces it.
        if (auto* hint = UiPath::get<UiText>(root, "Panel/practiceHint"); hint && !practice())
            hint->setText(LM::getText("arcadeNoCareerHint"));
        return;
    }
    setActive(root, "Panel/practiceHint", false);
    // Must be set before countCoins, which takes it as the number to count to.
    _coins = CalCoinKickUtil::getCoinByGoals(goals);
    countCoins(kCountDelay);
    // Paid even when nothing was earned: the save also keeps the new best run.
    _payDue = true;
    delayedCall(this, kPayDelay, [this] { payRun(); });
}

void ArcadeResultView::payRun() {
    if (!_payDue) return;
    // Cleared before paying, so whichever of the timer and onDestroy comes second does nothing.
    _payDue = false;
    // Worked out from the goals again and not taken from _coins, which may by now include an ad
    // bonus that onAdReward has already paid.
    CoinUtil::changeCoin(CalCoinKickUtil::getCoinByGoals(GameSession::goalNum), true);
    coinsChanged();
}

void ArcadeResultView::setCoinText(int coins) {
    if (auto* text = UiPath::get<UiText>(gameObject(), kCoinText))
        text->setText(std::to_string(coins));
}

// Text that is not wholly a number, an empty one included, counts as 0, so the count-up then
// starts from zero.
int ArcadeResultView::shownCoins() const {
    const auto* text = UiPath::get<UiText>(gameObject(), kCoinText);
    if (!text) return 0;
    const std::string shown = text->text();
    int value = 0;
    const auto [end, err] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return err == std::errc() && end == shown.data() + shown.size() ? value : 0;
}

void ArcadeResultView::countCoins(float delay) {
    // Two counts running together would write over each other's number. The new one goes on from
    // what is shown: if the bonus arrives while 7 is on screen, it counts from 7 to the new total.
    if (_countRoutine) stopRoutine(_countRoutine);
    _countRoutine =
        startRoutine(countUp(this, shownCoins(), _coins, delay, [this](int v) { setCoinText(v); }));
}

void ArcadeResultView::onAd() {
    // Asked again at the press, as the answer may have changed since start decided whether to show
    // the button.
    if (!ShowAwardADCommand::haveRewardAds()) {
        Alert::create(LM::getText("noAdsForNow"), nullptr, nullptr, false);
        return;
    }
    // Hidden before the ad is requested and not shown again by this view, so the bonus is asked
    // for once.
    setActive(gameObject(), kVideo, false);
    Handle<ArcadeResultView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            // A view that has been through onDestroy is left alone even if the handle still finds
            // it, as its closing toast has already been decided.
            if (ArcadeResultView* view = self.get(); view && !view->_destroyed) view->onAdReward();
        },
        kAdRewardDelay);
}

void ArcadeResultView::onAdReward() {
    // The bonus is paid at once, apart from the run's own payment. Adding it to _coins only
    // changes what the count-up and the closing toast show.
    CoinUtil::changeCoin(kAdBonus, true);
    coinsChanged();
    _coins += kAdBonus;
    countCoins(kAdCountDelay);
}

void ArcadeResultView::uploadScore() {
    auto* button = UiPath::get<UiButton>(gameObject(), kUpload);
    // Ignores a press while a post is out or after one has succeeded.
    if (button && !button->interactable()) return;
    // Off while the post is out (its answer may come at once); back on only after a failure.
    if (button) button->setInteractable(false);
    Handle<ArcadeResultView> self(this);
    const bool posted =
        CoinKickLeaderboard::upload(*this, _wait, GameSession::goalNum, [self](bool success) {
            if (ArcadeResultView* view = self.get(); view && !success) view->enableUpload();
        });
    // When upload returns false, the button is given back here without waiting for the callback.
    if (!posted) enableUpload();
}

void ArcadeResultView::enableUpload() {
    if (auto* button = UiPath::get<UiButton>(gameObject(), kUpload)) button->setInteractable(true);
}

void ArcadeResultView::showLeaderboard() { CoinKickLeaderboard::show(*this, _wait); }

void ArcadeResultView::onMenu() {
    // Both exits share this flag, so a double press, or menu followed by continue, loads only one
    // scene.
    if (_leaving) return;
    _leaving = true;
    UiSound::click();
    engine().destroy(&gameObject());
    engine().loadScene(kLeagueScene);
}

void ArcadeResultView::onContinue() {
    if (_leaving) return;
    _leaving = true;
    UiSound::click();
    GameSession::resetLife();
    engine().destroy(&gameObject());
    KickSceneEntry::loadNow();
}

void ArcadeResultView::onDestroy() {
    // Set first, so that an ad reward arriving from here on is dropped.
    _destroyed = true;
    // Leaving before the payment was due still pays the run.
    payRun();
    // The total includes an ad bonus if one was earned; with no coins there is no toast.
    if (_coins > 0) GameHint::create(LM::getText("coinsadd_", std::to_string(_coins)), kCoinToast);
}

}  // namespace brv
