/*
 * Runs the match screen around a MatchSimulator on the same object. create adds the parts and
 * hands over the encounter, awake finds and binds them, and start connects to the feed and the
 * simulator before it begins the match. The simulator then drives the screen by messages: goals
 * refresh the score, and the end of a half shows the continue button, whose handler starts the
 * next period or closes. close copies the result, slides everything out and sends it down the
 * event, cup or league path to the next screen. _closing, _canvasShown and the button's visibility
 * decide which input counts.
 */
#include "ui/league/MatchSimulateView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/round/HandleEndOfCupRoundThread.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/feed/RefreshMatchViewManager.hpp"
#include "match/simulator/MatchObject.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/event/EventMatchResultView.hpp"
#include "ui/league/CareerExit.hpp"
#include "ui/league/GoalRenderEffect.hpp"
#include "ui/league/HighLightsView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchEventRender.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/UseGTCDView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/ScrollListToBottom.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

// Kept outside the instance so the next match opens at the speed chosen last. The value equals
// kFast, which is also what a reset gives.
float MatchSimulateView::_lastTimeScale = 0.5f;

namespace {

// The three steps of the speed button, a smaller scale being a faster match. They are compared
// with ==, which works because this screen only ever assigns these exact values.
constexpr float kNormal = 1.0f;
constexpr float kFast = 0.5f;
constexpr float kFastest = 0.1f;
constexpr int kSecondHalfStart = 45;
constexpr int kExtraTimeStart = 90;
constexpr int kStoppageMinute = 46;  // from here the second half's clock reads "ET"
constexpr const char* kTop = "Panel/top/";
constexpr const char* kContinue = "Panel/bottom/continue";
constexpr const char* kContinueBtn = "Panel/bottom/continue/continueBtn";
constexpr const char* kTotal = "Panel/totalScore";
constexpr glm::vec4 kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A new run of the program starts at the fast speed again.
const bool registered =
    GlobalState::add("MatchSimulateView", [] { MatchSimulateView::resetLastTimeScale(); });

void setText(const GameObject& root, std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

void setActive(const GameObject& root, std::string_view path, bool on) {
    if (GameObject* child = UiPath::find(root, path)) child->setActive(on);
}

// Null when either the child or its UiElement is missing; callers skip the effect in that case.
UiElement* element(const GameObject& root, std::string_view path) {
    GameObject* child = UiPath::find(root, path);
    return child ? child->getComponent<UiElement>() : nullptr;
}

}  // namespace

void MatchSimulateView::resetLastTimeScale() { _lastTimeScale = kFast; }

// Returns null whenever no match screen could be opened, so a caller has to be ready for that.
MatchSimulateView* MatchSimulateView::create(const EncounterVO& evo) {
    if (MatchSimulator::instance()) return nullptr;  // one match at a time
    // The pre-match card's kick-off comes after a delay, which the menu's way to the title can
    // outlast; the match outlives scene loads and would come back with the next career scene.
    if (CareerExit::keepsShut("match screen")) return nullptr;
    if (!CookieForLeague::currentLeagueData()) {
        log::error("A match was started without a loaded career");
        return nullptr;
    }
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    // The parts go on before the view because awake looks for the MatchSimulator among them.
    addMatchParts(*root);
    auto* view = root->addComponent<MatchSimulateView>();
    // Set only after the component is added, so awake must not read evo; start is the first to use
    // it.
    view->evo = evo;
    if (addDebugTools) addDebugTools(*root);
    return view;
}

void MatchSimulateView::awake() {
    (void)registered;
    // A second view that loses the claim binds nothing, and _duplicate makes start leave it alone
    // too.
    _duplicate = !instance_.claim(*this);
    if (_duplicate) return;
    _simulator = gameObject().getComponent<MatchSimulator>();
    _timeTxt = UiPath::get<UiText>(gameObject(), std::string(kTop) + "timeInfo/timeTxt");
    _maskBg = element(gameObject(), "Panel/maskBg");
    setUpFeed();
    setUpPanels();
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    // The back key takes the same path as the button, so it does nothing until the continue button
    // is shown.
    back->callBack = [this] { onContinue(); };
    bindButtons();
}

void MatchSimulateView::setUpFeed() {
    if (GameObject* content = UiPath::find(gameObject(), "Panel/mask/list/Content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<MatchEventRender>(
            MatchEventRender::kTemplate, [](MatchEventRender& row) {
                // Added switched off; MatchEventRender turns it on for goal events when it fills
                // the row.
                row.gameObject().addComponent<GoalRenderEffect>()->setEnabled(false);
                if (GameObject* panel = UiPath::find(row.gameObject(), "Panel")) {
                    // Rows come in by fading, as a shaken row cannot slide too; they slide out
                    // when the match closes.
                    auto* slide = panel->addComponent<FBSocreRenderEffect>();
                    // Only the showing half of the effect is turned off. hidePanels still calls
                    // hide on it when the match closes.
                    slide->noShowEffect = true;
                    UiTweens::fade(row, *panel->getComponent<UiElement>(), 1.0f, kRowFadeIn);
                }
            });
    }
    if (GameObject* list = UiPath::find(gameObject(), "Panel/mask/list")) {
        // What the feed says until the kick-off's row comes.
        list->getComponent<UiElement>()->set("emptyText", LM::getText("matchWaiting"));
        _scroller = list->addComponent<ScrollListToBottom>();
        _scroller->scrollRect = list->getComponent<UiScrollView>();
    }
}

void MatchSimulateView::setUpPanels() {
    if (GameObject* top = UiPath::find(gameObject(), "Panel/top")) {
        auto* slide = top->addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::topToBottom;
    }
    if (GameObject* cont = UiPath::find(gameObject(), kContinue)) {
        auto* slide = cont->addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::bottomToTop;
        slide->duration = kContinueSlide;
        // This panel stays put until showContinue calls show, unlike the top bar, which keeps the
        // default.
        slide->autoShow = false;
    }
}

void MatchSimulateView::bindButtons() {
    bindButton(*this, std::string(kTop) + "timeInfo/accBtn", &MatchSimulateView::onAcc);
    bindButton(*this, kContinueBtn, &MatchSimulateView::onContinue);
    bindButton(*this, std::string(kContinue) + "/highLightBtn", &MatchSimulateView::onHighLights);

    onMessage("handleGoalEvent", [this](const std::any& arg) {
        // The message must carry a const MatchEventVO pointer. The cast gives null for any other
        // type, and the pointer inside is checked as well.
        const auto* vo = std::any_cast<const MatchEventVO*>(&arg);
        if (vo && *vo) onGoal(**vo);
    });
    onMessage("onGoKickScene", [](const std::any&) {});
    onMessage("hanldeFirstHalfEndEvent", [this](const std::any&) { onFirstHalfEnd(); });
    onMessage("hanldeSecondHalfEndEvent", [this](const std::any&) { onSecondHalfEnd(); });
    onMessage("hanldeETEndEvent", [this](const std::any&) { onETEnd(); });
}

void MatchSimulateView::start() {
    if (_duplicate || !_simulator) return;
    drawTeams();
    fadeInTotal();
    setActive(gameObject(), kContinue, false);
    drawTitle();
    // Connected before startMatch, like the offer signal below, so that nothing raised while the
    // match starts is missed.
    if (auto* feed = gameObject().getComponent<RefreshMatchViewManager>())
        feed->rowAdded.connect(this, [this](const MatchFeedRow& row) { addRow(row); });
    _simulator->gtOfferRequested.connect(
        this, [this](const EncounterVO& fixture) { offerGoalAttempt(fixture); });
    _simulator->startMatch(evo.team1, evo.team2, evo.myTeam(), evo);
    AdMediationService::Instance()->LoadInterstitial();  // for the break after the second half
    startRoutine(clock());
    engine().sceneLoaded.connect(this, [this](const std::string& scene) { onSceneLoaded(scene); });
    LeagueSession::instance().onItemViewShow.connect(this, [this] { onItemViewShow(); });
    LeagueSession::instance().onItemViewHide.connect(this, [this] { onItemViewHide(); });
    fadeInBackground();
    // Carries over the speed of the last match; the button's icon is drawn right after, from the
    // simulator's own value.
    _simulator->timeScale = _lastTimeScale;
    refreshAccBtn();
    // Immediate, so the opening score does not wait for the delay that goals get.
    refreshScore(true);
}

// Clears the slot only if this view holds it, so a duplicate going away leaves the running match
// registered.
void MatchSimulateView::onDestroy() { instance_.clearIf(this); }

void MatchSimulateView::drawTeams() {
    for (int side = 1; side <= 2; ++side) {
        int team = side == 1 ? evo.team1 : evo.team2;
        std::string path = std::string(kTop) + "team" + std::to_string(side) + "Icon/";
        setText(gameObject(), path + "nameTxt", NationNames::ofTeam(team));
        if (auto* crest = UiPath::get<UiImage>(gameObject(), path + "crest"))
            crest->setSource("crests/" + std::to_string(team));
    }
}

void MatchSimulateView::drawTitle() {
    // The round still counts as current here, so it is used as it stands, without the minus one
    // that MatchDayInfo needs after the round end. An event match, or a missing cup or career,
    // leaves it at 0.
    int round = 0;
    if (evo.isCup()) {
        if (auto cup = CupSimulator::getCupStatusVO(evo.cupID)) round = cup->round;
    } else if (evo.isLeague()) {
        if (auto career = CookieForLeague::currentLeagueData()) round = career->round;
    }
    setText(gameObject(), std::string(kTop) + "Text", evo.getName(round));
    // For cups the total is settled by drawAggregate, which shows it in a second leg only.
    if (!evo.isCup()) setActive(gameObject(), kTotal, false);
}

void MatchSimulateView::fadeInTotal() {
    if (UiElement* total = element(gameObject(), kTotal)) {
        total->setAlpha(0.0f);
        UiTweens::fade(*this, *total, 1.0f, kFade).delay(kTotalDelay);
    }
}

void MatchSimulateView::fadeInBackground() {
    auto* bg = _maskBg ? _maskBg->gameObject().getComponent<UiImage>() : nullptr;
    if (!bg) return;
    // The template's own alpha is the goal of the fade, so it is read before the image is made
    // clear below. Without a colour the fade goes up to full.
    UiValue value = _maskBg->get("color");
    const auto* colour = std::get_if<glm::vec4>(&value);
    float alpha = colour ? colour->a : 1.0f;
    bg->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    tweenFromTo<float>(this, 0.0f, alpha, kBgFadeIn, [bg](float a) {
        bg->setColor({1.0f, 1.0f, 1.0f, a});
    }).delay(kBgDelay);
}

Routine MatchSimulateView::clock() {
    if (_timeTxt) _timeTxt->setText(gg0);
    // The loop has no end of its own and polls the simulator every kClockStep, so the text follows
    // speed changes and pauses without being told.
    for (;;) {
        if (_timeTxt) _timeTxt->setText(clockText());
        co_await seconds(kClockStep);
    }
}

std::string MatchSimulateView::clockText() const {
    if (!_simulator) return gg0;
    int minute = _simulator->currentTime();
    // Extra time is asked first, since its minutes count from zero again: minute 5 shows as 95.
    if (_simulator->isExtraMatchTime()) return std::to_string(minute + kExtraTimeStart) + gg;
    // Tested on the half's own minute, before 45 is added. In the second half minute 10 shows as
    // 55 and 45 as 90, while 46 already gives et.
    if (minute >= kStoppageMinute) return et;
    if (!_simulator->isFirstHalf()) minute += kSecondHalfStart;
    return std::to_string(minute) + gg;
}

void MatchSimulateView::onAcc() {
    if (!_simulator || _closing) return;
    UiSound::click();
    // A reference into the simulator, so each assignment below takes effect on the running match.
    // The steps go 1.0, 0.5, 0.1 and back to 1.0; a scale outside these is left unchanged.
    float& speed = _simulator->timeScale;
    if (speed == kNormal)
        speed = kFast;
    else if (speed == kFast)
        speed = kFastest;
    else if (speed == kFastest)
        speed = kNormal;
    _lastTimeScale = speed;
    refreshAccBtn();
}

void MatchSimulateView::refreshAccBtn() {
    auto* icon = UiPath::get<UiImage>(gameObject(), std::string(kTop) + "timeInfo/accBtn/icon");
    // Reads the simulator rather than _lastTimeScale, so the icon shows the speed in force.
    if (!icon || !_simulator) return;
    float speed = _simulator->timeScale;
    if (speed == kFastest)
        icon->setSource(fastestIcon);
    else if (speed == kFast)
        icon->setSource(fastIcon);
    else if (speed == kNormal)
        icon->setSource(normalIcon);
}

void MatchSimulateView::refreshScore(bool now) {
    if (now) {
        refreshScoreNow();
        return;
    }
    // The result is read when the delay ends, not now. Two goals within the delay therefore appear
    // together, and the second call finds nothing left to change.
    delayedCall(this, kScoreDelay, [this] { refreshScoreNow(); });
}

void MatchSimulateView::refreshScoreNow() {
    if (!_simulator) return;
    const MatchResult& result = _simulator->result;
    showGoals(std::string(kTop) + "team1Icon/scoreTxt", result.team1Goals);
    showGoals(std::string(kTop) + "team2Icon/scoreTxt", result.team2Goals);
    if (evo.isCup()) drawAggregate();
}

void MatchSimulateView::showGoals(const std::string& path, int goals) {
    auto* label = UiPath::get<UiText>(gameObject(), path);
    if (!label) return;
    std::string shown = std::to_string(goals);
    // An unchanged figure is left alone, so only the side that scored pops.
    if (label->text() == shown) return;
    label->setText(shown);
    // A new goal jumps out of the scoreboard and settles.
    UiElement& figure = label->element();
    // The scale jumps up at once and eases back to 1, overshooting slightly through OutBack.
    figure.setScale(kGoalPop);
    UiTweens::scale(*this, figure, 1.0f, kGoalPopTime).ease(Ease::OutBack);
}

void MatchSimulateView::drawAggregate() {
    auto cup = CupSimulator::getCupStatusVO(evo.cupID);
    // Only the second leg of a knockout tie has an earlier score to add. In other cup rounds mine
    // stays null and the total is hidden.
    bool secondLeg = cup && CupSimulator::isSecondRoundInKnouts(cup->round, *cup);
    auto mine = secondLeg ? CupSimulator::myTeamStatus(evo.cupID) : nullptr;
    bool shown = mine && !mine->simpleRoundRecords.empty();
    setActive(gameObject(), kTotal, shown);
    if (!shown) return;
    // The newest record is taken as the first leg; the check above guarantees there is one.
    const SimpleRoundRecords& leg = mine->simpleRoundRecords.back();
    if (leg.opponentTeam != _simulator->enemeyTeam()) log::error("wrrong opponent !");
    const MatchResult& result = _simulator->result;
    // The record is kept as mine and the opponent's, the scoreboard as team1 and team2. Say the
    // first leg was won 2-1 and the player's team is now team2, trailing 0-1: sameHome is false,
    // so t1 = 1 + 1 = 2 and t2 = 0 + 2 = 2.
    bool sameHome = result.team1 == leg.myTeam;
    int t1 = result.team1Goals + (sameHome ? leg.myTeamGoals : leg.opponentGoals);
    int t2 = result.team2Goals + (sameHome ? leg.opponentGoals : leg.myTeamGoals);
    setText(gameObject(), std::string(kTotal) + "/t1", std::to_string(t1));
    setText(gameObject(), std::string(kTotal) + "/t2", std::to_string(t2));
}

void MatchSimulateView::onGoal(const MatchEventVO& vo) {
    // Attempts that did not go in also arrive as goal events; only isWin changes the score.
    if (vo.isWin) refreshScore(false);
}

// The first half always leads to the second, so the label is fixed, and no highlights are offered
// yet.
void MatchSimulateView::onFirstHalfEnd() { showContinue(LM::getText("secondHalf"), false, true); }

void MatchSimulateView::onSecondHalfEnd() {
    AdMediationService::Instance()->ShowInterstitial(nullptr);  // the screen goes on beneath
    // Decides the label only. onContinue asks needEXMatch again when the button is pressed, and
    // the two must agree for the label to be true.
    bool extra = _simulator && _simulator->needEXMatch(evo);
    showContinue(LM::getText(extra ? "goET" : "continue"), true, false);
}

void MatchSimulateView::onETEnd() { showContinue(LM::getText("continue"), true, false); }

void MatchSimulateView::showContinue(const std::string& label, bool highlights, bool animated) {
    GameObject* cont = UiPath::find(gameObject(), kContinue);
    // A period end that arrives while the screen is closing must not bring the button back.
    if (!cont || _closing) return;
    cont->setActive(true);
    setActive(gameObject(), std::string(kContinue) + "/highLightBtn", highlights);
    setText(gameObject(), std::string(kContinueBtn) + "/Text", label);
    if (UiElement* button = element(gameObject(), kContinueBtn)) button->set("animated", animated);
    // Without the animation the ring is set to full white here, as nothing else on this path gives
    // it a colour.
    if (!animated)
        if (auto* ring = UiPath::get<UiImage>(gameObject(), std::string(kContinueBtn) + "/Image"))
            ring->setColor(kOpaqueWhite);
    // Needed each time, because setUpPanels turned off the slide's automatic showing.
    if (auto* slide = cont->getComponent<UISlideEffect>()) slide->show();
    UiSound::play("slide");
}

// Switched off at once, without a slide, which also makes continueShown false and blocks a second
// press.
void MatchSimulateView::hideContinue() { setActive(gameObject(), kContinue, false); }

bool MatchSimulateView::continueShown() const {
    GameObject* cont = UiPath::find(gameObject(), kContinue);
    return cont && cont->activeSelf();
}

bool MatchSimulateView::takesInput() const {
    auto* root = gameObject().getComponent<UiElement>();
    // False once close has disabled the root, and while the canvas is hidden behind another scene
    // or the item view. The back key calls onContinue directly, so hiding the screen alone would
    // not stop it.
    return root && root->interactable() && _canvasShown;
}

void MatchSimulateView::onContinue() {
    if (!_simulator || _closing || !continueShown() || !takesInput()) return;
    UiSound::click();
    // The periods are tried in playing order: the second half, then extra time if the encounter
    // needs it, then the end. The button is hidden before a new period starts, so one press cannot
    // start two.
    if (_simulator->isFirstHalf()) {
        hideContinue();
        _simulator->startSecondHalf();
        return;
    }
    // Extra time always ends with a winner; it is never played twice.
    if (!_simulator->isExtraMatchTime() && _simulator->needEXMatch(evo)) {
        hideContinue();
        _simulator->startExtraMatch();
        return;
    }
    close();
}

void MatchSimulateView::onHighLights() {
    if (!_simulator || _closing || !takesInput()) return;
    log::info("highLights: {}", _simulator->replays.size());
    // With no replays the tap is ignored without a click.
    if (_simulator->replays.empty()) return;
    UiSound::click();
    HighLightsView::create(_simulator->replays, _simulator->result);
}

void MatchSimulateView::offerGoalAttempt(const EncounterVO& fixture) {
    // Without the offer screen the match goes on as if the offer had lapsed.
    if (!UseGTCDView::create(fixture) && _simulator) _simulator->needWaitGT = false;
}

void MatchSimulateView::addRow(const MatchFeedRow& row) {
    if (!_list) return;
    // Added before the scroll, so that the scroll can reach the new row.
    _list->addData(row, true);
    if (_scroller) _scroller->scroll();
}

void MatchSimulateView::onItemViewShow() {
    // In the kick scene the item view leaves the match as it is. onItemViewHide makes the same
    // test, so a pause set here is lifted there when the active scene has not changed.
    if (!_simulator || engine().activeScene() == _simulator->kickScene) return;
    _simulator->paused = true;
    showCanvas(false);
}

void MatchSimulateView::onItemViewHide() {
    if (!_simulator || engine().activeScene() == _simulator->kickScene) return;
    _simulator->paused = false;
    showCanvas(true);
}

void MatchSimulateView::onSceneLoaded(const std::string& scene) {
    // The screen lives on through scene loads, so it hides in every scene but the career's and
    // comes back with that one.
    showCanvas(scene == kCareerScene);
}

void MatchSimulateView::showCanvas(bool on) {
    // Kept apart from the element's visibility because takesInput asks for it.
    _canvasShown = on;
    if (auto* root = gameObject().getComponent<UiElement>()) root->item().setVisible(on);
}

// ---- the end of the match

void MatchSimulateView::close() {
    // Set first, as it shuts the speed, continue and highlight handlers and keeps showContinue
    // from reopening the panel.
    _closing = true;
    if (UiElement* total = element(gameObject(), kTotal))
        UiTweens::fade(*this, *total, 0.0f, kTotalFadeOut);
    if (auto* root = gameObject().getComponent<UiElement>()) root->setInteractable(false);
    hidePanels();
    // Only scheduled: the object lasts another hideDuration, which leaves the slides and fades
    // started here time to play.
    engine().destroy(&gameObject(), hideDuration);

    // A copy, because the callbacks below can run after the simulator has gone with this object.
    // For the same reason their delayed calls have no owner.
    MatchResult result = _simulator->result;
    if (evo.isEvent()) {
        delayedCall(nullptr, kEventResultDelay, [result] {
            // The hub is the way out when the event's result screen cannot open, so the player is
            // never left without a screen.
            if (!EventMatchResultView::create(result)) LeagueMainView::create();
        });
    } else if (evo.isCup()) {
        auto cup = CupSimulator::getCupStatusVO(evo.cupID);
        // The round is read before the end-of-round work is started; a missing cup passes 0, as a
        // missing career does for the league.
        endCupMatch(result, evo.cupID, cup ? cup->round : 0);
    } else {
        auto career = CookieForLeague::currentLeagueData();
        endLeagueMatch(result, career ? career->round : 0);
    }
    if (_maskBg) UiTweens::fade(*this, *_maskBg, 0.0f, kFade);
}

void MatchSimulateView::hidePanels() {
    // The view is still alive here, so the effects are simply told to hide; destroying the object
    // is left to close.
    for (auto* slide : gameObject().getComponentsInChildren<UISlideEffect>()) slide->hide(false);
    if (auto* view = UiPath::get<UiScrollView>(gameObject(), "Panel/mask/list"))
        view->setNormalizedPosition({0.0f, 0.0f});
    for (auto* row : gameObject().getComponentsInChildren<FBSocreRenderEffect>()) row->hide();
    if (UiElement* mask = element(gameObject(), "Panel/mask"))
        UiTweens::fade(*this, *mask, 0.0f, kFade);
}

void MatchSimulateView::endLeagueMatch(const MatchResult& result, int round) {
    HandleEndOfLeagueRoundThread::run(
        result, round,
        [result] {
            // For a league match both delays start once the round end reports that it is done, so
            // the loading cover comes up after that work.
            delayedCall(nullptr, kLoadingDelay, [] { AsynLoadingView::create(); });
            delayedCall(nullptr, kResultDelay, [result] { openResult(result); });
        },
        false, false);
}

void MatchSimulateView::endCupMatch(const MatchResult& result, int cupID, int cupRound) {
    // A cup match schedules the loading cover before the round end is run, not from its callback.
    // Only the result screen waits for the callback.
    delayedCall(nullptr, kLoadingDelay, [] { AsynLoadingView::create(); });
    HandleEndOfCupRoundThread::run(
        result, cupID, cupRound,
        [result] { delayedCall(nullptr, kResultDelay, [result] { openResult(result); }); }, false,
        false);
}

void MatchSimulateView::openResult(const MatchResult& result) {
    // Created before the loading cover is closed, so there is no gap between the two.
    MyMatchResultView::create(result);
    AsynLoadingView::close();
}

}  // namespace brv
