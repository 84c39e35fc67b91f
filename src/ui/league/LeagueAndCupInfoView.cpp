/*
 * Keeps one competition (leagueIndex, or cupID when that is empty) and one tab, and hosts the
 * matching board. start takes the first choice from opening; later a tab tap or the picker changes
 * the fields and calls refreshView, which corrects the tab, removes the old board and has
 * createBoard build the next, at once or after hideDuration. _boardRequest and _closing cancel a
 * delayed build that has been overtaken. g_instance holds the one open screen, and a duplicate
 * stops in awake.
 */
#include "ui/league/LeagueAndCupInfoView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/cup/CupGroupStageView.hpp"
#include "ui/cup/CupScheduleView.hpp"
#include "ui/cup/KnockoutView.hpp"
#include "ui/league/CupHint.hpp"
#include "ui/league/LeagueLeaderboardView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/LeagueScheduleView.hpp"
#include "ui/league/ScorerAndAssisterLeaderBoardView.hpp"
#include "ui/pickers/ChooseCupOrLeagueView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

InstanceSlot<LeagueAndCupInfoView> g_instance("LeagueAndCupInfoView");

// The tab buttons in tab order, below "Panel/top/btns/".
constexpr const char* kTabNames[LeagueAndCupInfoView::kTabs] = {"table", "knockout", "schedule",
                                                                "scorer", "assist"};

std::string tabPath(int tab) { return std::string("Panel/top/btns/") + kTabNames[tab]; }

}  // namespace

LeagueAndCupInfoView* LeagueAndCupInfoView::instance() { return g_instance.get(); }

LeagueAndCupInfoView* LeagueAndCupInfoView::create() {
    if (g_instance) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    if (GameObject* top = UiPath::find(*root, "Panel/top"))
        top->addComponent<UISlideEffect>()->showEffect = SlideDirection::topToBottom;
    if (GameObject* back = UiPath::find(*root, "backBtn"))
        back->addComponent<UISlideEffect>()->showEffect = SlideDirection::leftToRight;
    return root->addComponent<LeagueAndCupInfoView>();
}

// Starts from the player's league on the table tab and changes that only if his encounter this
// round is a cup match. With a group stage of 6 rounds, a cup in round 6 still opens on its groups
// and one in round 7 on the bracket. Without a cup status or its info the groups tab stays.
LeagueAndCupInfoView::Shown LeagueAndCupInfoView::opening(const LeagueStatusVO& vo) {
    Shown shown{vo.myLeagueIndex, 0, kTableTab};
    auto status = vo.myTeamStatus();
    auto evo = AllEncounterUtil::getEncounterVO(
        vo.myTeam, vo.round, status ? status->leagueIndex : vo.myLeagueIndex, true);
    if (!evo || !evo->isCup()) return shown;
    // isLeague tests only whether this is empty, so a name left here would make the screen show
    // the league despite the cup id.
    shown.leagueIndex.clear();
    shown.cupID = evo->cupID;
    auto cup = CupSimulator::getCupStatusVO(evo->cupID);
    const CupVO* info = cup ? cup->info() : nullptr;
    if (info && cup->round > info->totalRoundsInGroupStage()) shown.tab = kKnockoutTab;
    return shown;
}

void LeagueAndCupInfoView::awake() {
    _duplicate = !g_instance.claimOrDestroy(*this);
    // Nothing is bound for a duplicate, and start tests the same flag so that it builds no board
    // either.
    if (_duplicate) return;
    bindButtons();
    // The picker and the team popup over the screen take the back key first (each has its own).
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void LeagueAndCupInfoView::bindButtons() {
    for (int tab = 0; tab < kTabs; ++tab)
        bindButton(*this, tabPath(tab), [this, tab] { onSwitchTable(tab); });
    bindButton(*this, "Panel/top/league", [this] { onSwichLeague(); });
    if (GameObject* hint = UiPath::find(gameObject(), "Panel/top/league/cupHint"))
        hint->addComponent<CupHint>();
    bindButton(*this, "backBtn", [this] { close(); });
}

void LeagueAndCupInfoView::start() {
    if (_duplicate) return;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) {
        // Without a career there is no competition to choose, so the screen stays without a board;
        // its buttons are already bound.
        log::error("The competition screen opened without a loaded career");
        return;
    }
    Shown shown = opening(*career);
    leagueIndex = shown.leagueIndex;
    cupID = shown.cupID;
    _currentTable = shown.tab;
    refreshView(true);
}

void LeagueAndCupInfoView::onDestroy() { g_instance.clearIf(this); }

void LeagueAndCupInfoView::refreshView(bool now) {
    // Has to run first: it may change _currentTable, which createBoard reads to pick the board.
    refreshTabUI();
    hideCurrentView(now);
    std::string name;
    if (isLeague()) {
        const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
        name = league ? league->name : std::string();
    } else {
        const CupVO* cup = CupConfProxy::instance().getCupVO(cupID);
        name = cup ? cup->name : std::string();
    }
    if (auto* label = UiPath::get<UiText>(gameObject(), "Panel/top/league/Text"))
        label->setText(name);
    // Suppose a competition is chosen and another one half a second later: the requests are 1 and
    // 2, and when the first delay ends the counter reads 2, so only the second call builds a
    // board. A tab change during the wait raises the counter too, which keeps the late build from
    // adding a second board over the new one.
    const int request = ++_boardRequest;
    if (now) {
        _currentView = Handle<ALeagueLeaderBoard>(createBoard());
        return;
    }
    delayedCall(this, hideDuration, [this, request] {
        if (request == _boardRequest && !_closing)
            _currentView = Handle<ALeagueLeaderBoard>(createBoard());
    });
}

void LeagueAndCupInfoView::refreshTabUI() {
    // Going from a cup's bracket to a league turns tab 1 into tab 0; the other tabs survive a
    // change of competition.
    _currentTable = tabFor(isLeague(), _currentTable);
    if (auto* label = UiPath::get<UiText>(gameObject(), "Panel/top/btns/table/Text"))
        label->setText(LM::getText(isLeague() ? "table" : "groupTab"));
    if (GameObject* knockout = UiPath::find(gameObject(), "Panel/top/btns/knockout"))
        knockout->setActive(!isLeague());
    for (int tab = 0; tab < kTabs; ++tab) {
        const bool current = tab == _currentTable;
        if (auto* btn = UiPath::get<UiButton>(gameObject(), tabPath(tab)))
            btn->setInteractable(!current);
        if (auto* element = UiPath::get<UiElement>(gameObject(), tabPath(tab)))
            element->set("checked", current);
        if (auto* label = UiPath::get<UiText>(gameObject(), tabPath(tab) + "/Text"))
            label->setColor(current ? inactiveColor : activeColor);
    }
}

void LeagueAndCupInfoView::hideCurrentView(bool now) {
    ALeagueLeaderBoard* board = _currentView.get();
    if (!board) return;
    if (now) {
        // A tab change puts the next board up in the same call, so the old one is destroyed
        // without its leaving motion and the handle is emptied for the new one.
        engine().destroy(&board->gameObject());
        _currentView.reset();
        return;
    }
    // The handle is kept here, so a tab change while this board is still leaving can find it and
    // destroy it at once.
    board->close();  // it destroys itself once it has left
}

ALeagueLeaderBoard* LeagueAndCupInfoView::createBoard() {
    // The board that left took the screen's input with it; a board without a slide of its own
    // (the bracket), or no board at all, would leave the screen dead.
    UiCanvas::setInput(&gameObject(), true);
    ALeagueLeaderBoard* board = nullptr;
    switch (_currentTable) {
        case kTableTab:
            board =
                isLeague()
                    ? static_cast<ALeagueLeaderBoard*>(LeagueLeaderboardView::create(leagueIndex))
                    : CupGroupStageView::create(cupID);
            break;
        case kKnockoutTab:
            board = KnockoutView::create(cupID);
            break;
        case kScheduleTab:
            board = isLeague()
                        ? static_cast<ALeagueLeaderBoard*>(LeagueScheduleView::create(leagueIndex))
                        : CupScheduleView::create(cupID);
            break;
        default:
            // Serves both the scorer and the assist tab; the last argument is true for scorers and
            // false for assisters.
            board = ScorerAndAssisterLeaderBoardView::create(leagueIndex, cupID,
                                                             _currentTable == kScorerTab);
    }
    // A null board is passed on to _currentView, and hideCurrentView then has nothing to remove on
    // the next change.
    if (!board) {
        log::warn("competition screen: tab {} has no board to show", _currentTable);
        return nullptr;
    }
    // Boards are built as screens of their own; they live in the board area of this one, which
    // already lies below the header and tabs that a board would otherwise leave room for.
    if (GameObject* area = UiPath::find(gameObject(), kBoard))
        board->gameObject().setParent(area, false);
    if (auto* element = board->gameObject().getComponent<UiElement>()) element->set("hostTop", 0);
    return board;
}

void LeagueAndCupInfoView::onSwitchTable(int dex) {
    // The range test protects the index into kTabNames. The knockout tab passes even for a league,
    // and refreshTabUI then turns it into the table tab.
    if (_closing || _switching || dex == _currentTable || dex < 0 || dex >= kTabs) return;
    _currentTable = dex;
    refreshView(true);
    _switching = true;
    delayedCall(this, kSwitchGuard, [this] { _switching = false; });
    UiSound::play("tab");
}

void LeagueAndCupInfoView::onSwichLeague() {
    if (_closing) return;
    Cookie::setCupHint(true);
    UiSound::click();
    // The picker calls back later, when this screen may be gone, so the callback holds a handle
    // and tests it instead of keeping a bare pointer.
    Handle<LeagueAndCupInfoView> self(this);
    ChooseCupOrLeagueView::create(
        [self](const std::string& league, int cup) {
            if (self) self->onCompetitionChosen(league, cup);
        },
        isLeague() ? ChooseCupOrLeagueView::kLeagues : ChooseCupOrLeagueView::kCups);
}

void LeagueAndCupInfoView::onCompetitionChosen(const std::string& league, int cup) {
    if (_closing) return;
    leagueIndex = league;
    cupID = cup;
    // The current tab is kept where the new competition has it, and the new board waits
    // hideDuration while the old one leaves.
    refreshView(false);
}

void LeagueAndCupInfoView::close() {
    if (_closing) return;
    hideCurrentView(false);
    // From here on taps and picks are ignored, and a board build still waiting from a competition
    // change does nothing, so no new board appears on the leaving screen.
    _closing = true;
    ScreenLeave::run(*this, hideDuration, [] { LeagueMainView::create(); });
}

}  // namespace brv
