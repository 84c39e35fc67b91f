/*
 * Lists the results of the round just played and then sends the player on. start fills the list,
 * or skips ahead when there is no match to report or just one result; close slides the screen out
 * and calls createNextView after hideDuration. That choice rests on the session's encounter and
 * the current career, both read again at that moment. g_instance limits the game to one such
 * screen.
 */
#include "ui/league/AllMatchResultView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/AllMatchResultRender.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/LeagueOrCupEndView.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/league/ResultListScreen.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {
namespace {

InstanceSlot<AllMatchResultView> g_instance("AllMatchResultView");

constexpr float kBottomDelay = 0.15f;  // s after the top slides in
constexpr const char* kCareerScene = "LeagueScene";

// The competition's end screen. When it cannot open (one is up already), the career scene
// starts again as that screen's closing does, and its start picks what follows: the contract
// result once the season and every cup are over, else the next week's screens. Outside the
// game's scenes (a screen opened on its own) the hub follows.
void openEndView() {
    if (LeagueOrCupEndView::create()) return;
    Engine& engine = Engine::current();
    if (engine.hasScene(kCareerScene)) {
        engine.loadScene(kCareerScene);
    } else {
        LeagueMainView::create();
    }
}

}  // namespace

AllMatchResultView* AllMatchResultView::instance() { return g_instance.get(); }

AllMatchResultView* AllMatchResultView::create() {
    if (g_instance) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    if (GameObject* top = UiPath::find(*root, "top")) {
        top->addComponent<UISlideEffect>()->showEffect = SlideDirection::topToBottom;
    }
    if (GameObject* bottom = UiPath::find(*root, "bottom")) {
        auto* slide = bottom->addComponent<UISlideEffect>();
        slide->showEffect = SlideDirection::bottomToTop;
        slide->delay = kBottomDelay;
    }
    return root->addComponent<AllMatchResultView>();
}

void AllMatchResultView::awake() {
    // create already refuses while a screen is open; this catches one added in another way.
    // _duplicate then keeps start from drawing or opening anything on the surplus object.
    _duplicate = !g_instance.claimOrDestroy(*this);
    if (_duplicate) return;
    _list = ResultListScreen::bind(
        *this, RenderTemplate::of<AllMatchResultRender>(AllMatchResultRender::kTemplate),
        "bottom/continueBtn", [this] { close(); });
}

void AllMatchResultView::start() {
    if (_duplicate) return;
    const auto& evo = LeagueSession::instance().evo();
    if (!evo || !CookieForLeague::currentLeagueData()) {
        log::warn("The round results opened without a match just played: on to the hub");
        // Set before leaving, here and in the single-result case below, so that a tap on continue
        // in the meantime cannot open a second next screen through close.
        _closing = true;
        LeagueMainView::create();
        engine().destroy(&gameObject());
        return;
    }
    results = roundResults();
    // Just a count of one is skipped. An empty round still opens the screen, without rows, and
    // continue leads on from there.
    if (results.size() == 1) {
        // A final, or the only match of its round: nothing to compare it with.
        _closing = true;
        createNextView();
        engine().destroy(&gameObject());
        return;
    }
    if (auto* title = UiPath::get<UiText>(gameObject(), "top/Text"))
        title->setText(MatchDayInfo::title(*evo));
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(results));
}

// A duplicate being destroyed must not empty the slot that the first screen holds, so the slot is
// cleared just for its holder.
void AllMatchResultView::onDestroy() { g_instance.clearIf(this); }

// Needs an encounter and a loaded career, which start checks before calling; both are dereferenced
// here without another test.
std::vector<MatchResult> AllMatchResultView::roundResults() const {
    const EncounterVO& evo = *LeagueSession::instance().evo();
    int round = MatchDayInfo::playedRound(evo);
    if (evo.isCup()) {
        auto cup = CupSimulator::getCupStatusVO(evo.cupID);
        return cup ? CupSimulator::getMatchResults(round, *cup) : std::vector<MatchResult>{};
    }
    auto mine = CookieForLeague::currentLeagueData()->myTeamStatus();
    // The league is taken from the player's status entry, or from the encounter when there is no
    // such entry.
    return WorldSimulator::getMatchResults(round, mine ? mine->leagueIndex : evo.leagueIndex);
}

void AllMatchResultView::close() {
    if (_closing) return;
    _closing = true;
    UiSound::click();
    UiCanvas::setInput(&gameObject(), false);
    for (auto* slide : gameObject().getComponentsInChildren<UISlideEffect>()) slide->hide(false);
    for (auto* row : gameObject().getComponentsInChildren<FBSocreRenderEffect>()) row->hide();
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), "Panel/list"))
        scroll->setNormalizedPosition({0.0f, 0.0f});
    LeagueSession::instance().slidingUI();
    // hideDuration, 1 s by default, has to outlast the slides and row effects started above, since
    // the screen is destroyed when it runs out. The next screen is created first, then this one
    // goes.
    delayedCall(this, hideDuration, [this] {
        createNextView();
        engine().destroy(&gameObject());
    });
}

void AllMatchResultView::createNextView() {
    const auto& evo = LeagueSession::instance().evo();
    const auto& career = CookieForLeague::currentLeagueData();
    if (!evo || !career) {
        LeagueMainView::create();
        return;
    }
    bool goesOn = false;
    if (evo->isCup()) {
        auto cup = CupSimulator::getCupStatusVO(evo->cupID);
        // A cup is judged for the player's team, not as a whole: once it is over for that team the
        // end screen follows. A cup whose status is not found counts as over too.
        goesOn =
            cup && !CupSimulator::isCupEndForTeam(CupSimulator::getMyTeamByCup(*cup), evo->cupID);
    } else {
        // Judged on the career's present round, whereas the list above was built from the round
        // played.
        goesOn = !WorldSimulator::isSeasonEnd(career->round, evo->leagueIndex);
    }
    if (goesOn) {
        SimpleLeaderboardView::create();
    } else {
        openEndView();
    }
}

}  // namespace brv
