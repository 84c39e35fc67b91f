/*
 * Runs one timed offer from opening to answer. start settles which fixture is meant, fills in the
 * labels and starts the bar; the bar's tween then drives the ticks and, on completing, cancels the
 * offer by the same path as the button. _answered is the latch they share: whichever of paying,
 * cancelling or the full bar comes first sets it, and later calls return early. Two LeagueSession
 * signals suspend the offer while another view is up and afterwards restart the bar from zero.
 */
#include "ui/league/UseGTCDView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "economy/analytics/AM.hpp"
#include "economy/money/PurchaseUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr const char* kScore = "Panel/score/";
constexpr glm::vec4 kWarning{1.0f, 0.353f, 0.373f, 1.0f};  // the theme's lost red

void setText(UiText* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

UseGTCDView* UseGTCDView::create(std::optional<EncounterVO> evo) {
    if (instance()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<UseGTCDView>();
    // Assigned only once the component exists, so awake does not touch the fixture; start is the
    // first to read it.
    view->evo = std::move(evo);
    return view;
}

void UseGTCDView::awake() {
    instance_.set(this);
    const GameObject& root = gameObject();
    const std::string score = kScore;
    team1NameTxt = UiPath::get<UiText>(root, score + "t1/team1NameTxt");
    team2NameTxt = UiPath::get<UiText>(root, score + "t2/team2NameTxt");
    team1ScoreTxt = UiPath::get<UiText>(root, score + "board/team1ScoreTxt");
    team2ScroeTxt = UiPath::get<UiText>(root, score + "board/team2ScroeTxt");
    aggText = UiPath::get<UiText>(root, score + "aggBox/agg/aggText");
    gtTxt = UiPath::get<UiText>(root, "Panel/btns/useBtn/price/gtTxt");
    _bar = UiPath::get<UiSlider>(root, "Panel/bar");
    bindButton(*this, "Panel/btns/useBtn", [this] { onUse(); });
    bindButton(*this, "Panel/btns/cancelBtn", [this] { onCancel(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

void UseGTCDView::start() {
    MatchSimulator* sim = MatchSimulator::instance();
    // A fixture given to create wins over the match's own. With neither, both team ids stay 0,
    // drawTeams draws nothing and the price falls back to the league's.
    if (!evo && sim) evo = sim->evo();
    if (evo) {
        team1 = evo->team1;
        team2 = evo->team2;
    }
    drawTeams();
    refreshGTNum();
    startCountdown(kFirstDelay);
    LeagueSession& session = LeagueSession::instance();
    session.onItemViewShow.connect(this, [this] { onItemViewShow(); });
    session.onItemViewHide.connect(this, [this] { onItemViewHide(); });
    refreshTotalScore();
    UiSound::play("goalAttemptActive");
    AM::log("GTViewShow", "no_set_action", "", 0);
}

void UseGTCDView::onDestroy() {
    _tween.kill();
    instance_.clearIf(this);
    // An offer gone unanswered (with a scene load) lapses: the match must not wait for it.
    if (!_answered)
        if (MatchSimulator* sim = MatchSimulator::instance()) sim->needWaitGT = false;
}

int UseGTCDView::gemsForGT() const { return evo && evo->isCup() ? kCupPrice : kLeaguePrice; }

void UseGTCDView::drawTeams() {
    // An id of 0 means no fixture was found; the template's texts are then left as they are.
    if (team1 == 0 || team2 == 0) return;
    setText(team1NameTxt, NationNames::ofTeam(team1));
    setText(team2NameTxt, NationNames::ofTeam(team2));
    const std::string score = kScore;
    for (int side = 1; side <= 2; ++side)
        if (auto* crest =
                UiPath::get<UiImage>(gameObject(), score + "t" + std::to_string(side) + "/crest"))
            crest->setSource("crests/" + std::to_string(side == 1 ? team1 : team2));
    const MatchSimulator* sim = MatchSimulator::instance();
    if (!sim) return;
    setText(team1ScoreTxt, std::to_string(sim->result.team1Goals));
    setText(team2ScroeTxt, std::to_string(sim->result.team2Goals));
}

void UseGTCDView::refreshGTNum() { setText(gtTxt, "-" + std::to_string(gemsForGT())); }

// Shows the two-leg total, but only for a cup match in the second leg of a knockout round with a
// first leg on record. The box, two levels above the label, is hidden up front so that each early
// return leaves it hidden.
void UseGTCDView::refreshTotalScore() {
    GameObject* box = aggText ? aggText->gameObject().parent() : nullptr;
    box = box ? box->parent() : nullptr;
    if (box) box->setActive(false);
    const MatchSimulator* sim = MatchSimulator::instance();
    if (!evo || !evo->isCup() || !sim || !aggText) return;
    auto cup = CupSimulator::getCupStatusVO(evo->cupID);
    if (!cup || !CupSimulator::isSecondRoundInKnouts(cup->round, *cup)) return;
    auto mine = CupSimulator::myTeamStatus(evo->cupID);
    if (!mine || mine->simpleRoundRecords.empty()) return;
    // The latest record is taken as the first leg, so this must run before the present match is
    // added to the records.
    const SimpleRoundRecords& firstLeg = mine->simpleRoundRecords.back();
    if (firstLeg.opponentTeam != sim->enemeyTeam()) log::error("wrrong opponent !");
    const MatchResult& now = sim->result;
    // The first leg is stored as mine and the opponent's, the running score as left and right, so
    // the sides must be matched first. Say my team lost the first leg 1-2 as team1 and is now
    // team2 at 1-1: homeAgain is false, left is 1 + 2 = 3, right is 1 + 1 = 2, and the label reads
    // 3 to 2.
    bool homeAgain = firstLeg.myTeam == team1;
    int left = now.team1Goals + (homeAgain ? firstLeg.myTeamGoals : firstLeg.opponentGoals);
    int right = now.team2Goals + (homeAgain ? firstLeg.opponentGoals : firstLeg.myTeamGoals);
    aggText->setText(std::to_string(left) + "  AGG.  " + std::to_string(right));
    if (box) box->setActive(true);
}

// Starts the bar from empty, replacing a countdown already running, so two tweens never compete
// for _tween. With the default duration, the first countdown takes 0.8 + 1.8 = 2.6 s in all.
void UseGTCDView::startCountdown(float delay) {
    _tween.kill();
    setBar(0.0f);
    // Zero puts the last tick far in the past, so once the game clock is beyond kTickInterval the
    // first tween update ticks at once.
    didaTime = 0.0f;
    // The tween callbacks go through a handle instead of a raw this, so a callback arriving after
    // the view is gone does nothing.
    Handle<UseGTCDView> self(this);
    _tween = tweenFromTo<float>(this, 0.0f, 1.0f, duration,
                                [self](float v) {
                                    if (self) self->setBar(v);
                                })
                 .delay(delay)
                 .onUpdate([self] {
                     if (self) self->onTweenUpdate();
                 })
                 .onComplete([self] {
                     // A full bar counts as a refusal, not as a purchase.
                     if (self) self->onCancel();
                 });
}

void UseGTCDView::setBar(float value) {
    if (_bar) _bar->setValue(value);
}

float UseGTCDView::barValue() const { return _bar ? _bar->value() : 0.0f; }

// Called on each tween update, which comes far more often than a tick should sound; didaTime
// spaces the sounds by game time.
void UseGTCDView::onTweenUpdate() {
    auto now = static_cast<float>(engine().clock().time);
    if (now - didaTime < kTickInterval) return;
    UiSound::play("dida", 0.0f, kTickVolume, kTickPitch);
    didaTime = now;
}

// Returns true to the first caller alone, which then owns the answer. Killing the tween here keeps
// the bar from completing into onCancel after a purchase.
bool UseGTCDView::settle() {
    if (_answered) return false;
    _answered = true;
    _tween.kill();
    return true;
}

void UseGTCDView::onUse() {
    if (_answered) return;  // a second tap while the screen goes
    int price = gemsForGT();
    PayResult paid = PurchaseUtil::pay(Currency::Gems, price, {});
    // Being short of gems leaves the offer unanswered: the bar runs on unless the session reports
    // a view opening, which suspends it through onItemViewShow.
    if (paid == PayResult::Short) {
        openShop();
        return;
    }
    if (paid != PayResult::Paid) return;  // the career is being saved: the next tap pays
    // Latched before the signal goes out, so a listener that leads back to onUse or onCancel finds
    // the offer already answered.
    settle();
    LeagueSession::instance().onGemChange.emit();
    close();
    UiSound::play("goalAttemptUse");
    if (MatchSimulator* sim = MatchSimulator::instance()) sim->addGoalAttemptForLast();
    AM::log("GTViewUse", std::to_string(price), "", 0);
}

void UseGTCDView::openShop() {
    UiSound::play("error");
    // Until the shop can open over the match, the player at least learns why nothing happened.
    if (!ShowBuyCoinViewCommand().excute(false, true))
        GameHint::create(LM::getText("gtNoGems"), kWarning);
}

void UseGTCDView::onCancel() {
    if (!settle()) return;
    // The match waits on this flag; a refusal has to clear it or the match would not go on.
    if (MatchSimulator* sim = MatchSimulator::instance()) sim->needWaitGT = false;
    close();
    AM::log("GTViewCancel", std::to_string(gemsForGT()), "", 0);
}

void UseGTCDView::close() {
    _answered = true;
    _tween.kill();
    UiSound::click();
    UIZoomEffect::leave(gameObject());
}

// Only the panel is hidden, while the root stays active with its input off. The tween is killed
// rather than left running, since a bar filling up behind the shop would cancel the offer unseen.
void UseGTCDView::onItemViewShow() {
    if (_answered) return;
    if (GameObject* panel = UiPath::find(gameObject(), "Panel")) panel->setActive(false);
    UiCanvas::setInput(&gameObject(), false);
    _tween.kill();
    setBar(0.0f);
}

// The countdown starts over in full instead of resuming, so time spent in the shop costs the
// player nothing. An offer answered in the meantime stays closed.
void UseGTCDView::onItemViewHide() {
    if (_answered) return;
    startCountdown(kAfterShopDelay);
    refreshGTNum();
    if (GameObject* panel = UiPath::find(gameObject(), "Panel")) panel->setActive(true);
    UiCanvas::setInput(&gameObject(), true);
}

}  // namespace brv
