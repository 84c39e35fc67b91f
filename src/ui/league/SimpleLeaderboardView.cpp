/*
 * Shows how the player's side stands once a match is over, then hands on to the next screen.
 * start() reads the session's encounter and the career record and takes the league or the cup
 * path; the cup path splits again into a group table and a knockout diagram. Each drawing path
 * switches the title, list and knockout blocks itself and ends in the same footer. awake() must
 * come first, since it claims the single slot and marks a duplicate that start() then leaves
 * alone. close() takes effect once and leaves the choice of the next screen to a delayed static
 * call.
 */
#include "ui/league/SimpleLeaderboardView.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/player/CareerAchievements.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/time/DelayCall.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/league/ResultListScreen.hpp"
#include "ui/league/SimpleLeaderBoardRender.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {
namespace {

InstanceSlot<SimpleLeaderboardView> g_instance("SimpleLeaderboardView");

constexpr const char* kDiagram = "Panel/knockout/Panel/";
constexpr int kThirdPlace = 3;

// A borrowed pointer, null without a career. start() tests it before the first draw;
// refreshForLeague() relies on that and dereferences it unchecked.
LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

// Places count from 1, so 0 or less means the player has none: 3 gives "3", 0 gives "N/A".
std::string place(int order) { return order > 0 ? std::to_string(order) : "N/A"; }

}  // namespace

SimpleLeaderboardView* SimpleLeaderboardView::instance() { return g_instance.get(); }

SimpleLeaderboardView* SimpleLeaderboardView::create() {
    if (g_instance) return nullptr;
    return ScreenTemplate::open<SimpleLeaderboardView>(kTemplate, PanelEntrance::Zoom);
}

int SimpleLeaderboardView::firstRow(int place, int size) {
    // In a table of 20, index 0 gives min(-2, 15) = -2, raised to 0; index 10 gives 8, so rows 8
    // to 12; index 19 gives min(17, 15) = 15, so the last five. The raise to 0 has to come last:
    // with 3 clubs, size - kRows is -2.
    return std::max(0, std::min(place - kRows / 2, size - kRows));
}

void SimpleLeaderboardView::awake() {
    // The result is kept in a field so that start() stays idle on a duplicate too.
    _duplicate = !g_instance.claimOrDestroy(*this);
    if (_duplicate) return;
    _list = ResultListScreen::bind(
        *this, RenderTemplate::of<SimpleLeaderBoardRender>(SimpleLeaderBoardRender::kTemplate),
        "Panel/continueBtn", [this] { close(); });
}

void SimpleLeaderboardView::start() {
    if (_duplicate) return;
    const auto& evo = LeagueSession::instance().evo();
    // Both drawing paths dereference the encounter, and the league one the career as well, so the
    // test is made once here. Without them the screen stays undrawn, but the continue button bound
    // in awake() still closes it.
    if (!evo || !career()) {
        log::warn("The short standings opened without a match just played");
        return;
    }
    if (evo->isCup()) {
        refreshForCup();
    } else {
        refreshForLeague();
    }
}

void SimpleLeaderboardView::onDestroy() { g_instance.clearIf(this); }

void SimpleLeaderboardView::refreshForLeague() {
    const EncounterVO& evo = *LeagueSession::instance().evo();
    const LeagueStatusVO& vo = *career();
    setActive("Panel/knockout", false);
    setActive("Panel/title", true);
    setActive("Panel/list", true);
    TeamStatusList table = StatisticsUtil::getSortedTeams(evo.leagueIndex);
    // Judged on the whole table, before it is cut to the rows shown, so a mark is explained even
    // when no marked club is near the player's.
    showLegend(table);
    auto mine = std::find_if(table.begin(), table.end(),
                             [&](const auto& team) { return team && team->id == vo.myTeam; });
    // A club missing from the table falls back to index 0, which shows the top of the table.
    int at = mine == table.end() ? 0 : static_cast<int>(mine - table.begin());
    int first = firstRow(at, static_cast<int>(table.size()));
    // A table shorter than kRows ends early: 3 clubs give rows 0 to 2, and the iterators below
    // stay in range.
    int last = std::min(static_cast<int>(table.size()), first + kRows);
    TeamStatusList shown(table.begin() + first, table.begin() + last);
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(shown));
    setText("Panel/top/Text", MatchDayInfo::title(evo));
    setText("Panel/title/info/Text", LM::getText("leagueTable"));
    fillFooter(vo.playerGoals(), StatisticsUtil::scorerOrder(), vo.playerAssists(),
               StatisticsUtil::assistOrder());
}

void SimpleLeaderboardView::showLegend(const TeamStatusList& table) {
    // A mark is explained only where the league has such places (none up from the top).
    bool up = false, down = false;
    for (const auto& team : table) {
        if (!team) continue;
        // Each flag stays set once any club has turned it on; the table is passed along because a
        // place is judged against the other clubs.
        up = up || StatisticsUtil::isInUpgrade(team->id, &table);
        down = down || StatisticsUtil::isInDegrade(team->id, &table);
    }
    // The frame goes too when neither mark applies, so no empty legend is left.
    setActive("Panel/legend", up || down);
    setActive("Panel/legend/promotion", up);
    setActive("Panel/legend/relegation", down);
}

void SimpleLeaderboardView::refreshForCup() {
    const EncounterVO& evo = *LeagueSession::instance().evo();
    auto cup = CupSimulator::getCupStatusVO(evo.cupID);
    // A cup that is not running and a cup without its table record both end as a null info, so the
    // one test below covers both.
    const CupVO* info = cup ? cup->info() : nullptr;
    if (!info) {
        log::error("The short standings found no running cup {}", evo.cupID);
        return;
    }
    int side = CupSimulator::getMyTeamByCup(*cup);
    // cup->round is already the round to come, so the match just played belongs to the round
    // before it.
    int played = cup->round - 1;
    setText("Panel/top/Text", evo.getName(played));
    setActive("Panel/legend", false);  // group places carry no marks
    // The last group round still counts as group stage: with 3 group rounds, round is 4 after the
    // third match, played is 3 and the table shows; after the next match played is 4 and the tie
    // shows.
    if (played <= info->totalRoundsInGroupStage()) {
        setActive("Panel/title", true);
        setActive("Panel/list", true);
        setActive("Panel/knockout", false);
        int group = CupSimulator::getTeamGroup(side, *cup);
        if (_list)
            _list->setDataProvider(DataProviderUtil::getDataProvier(
                CupSimulator::getGroupStageTeams(group, *cup, true)));
        setText("Panel/title/info/Text",
                LM::getText("group_", {CupSimulator::getTeamGroupName(side, *cup)}));
    } else {
        showKnockout(evo, *cup, side);
    }
    fillFooter(cup->playerGoals(), CupSimulator::scorerOrder(evo.cupID, side), cup->playerAssists(),
               CupSimulator::assistOrder(evo.cupID, side));
}

void SimpleLeaderboardView::showKnockout(const EncounterVO& evo, const CupStatusVO& cup, int side) {
    setActive("Panel/title", false);
    setActive("Panel/list", false);
    setActive("Panel/knockout", true);
    auto* scroll = UiPath::get<UiScrollView>(gameObject(), "Panel/knockout");
    // Dragging is locked both ways at first. Below, one axis is opened only when there is a
    // further part of the diagram to reach.
    if (scroll) scroll->setAxes(false, false);
    const int round = cup.round;  // the round to come; round - 1 was just played
    // The goals are the aggregate of the tie as far as round - 1, not those of the last match
    // alone.
    MatchResult agg = CupSimulator::getAggMatchResult(evo.team1, evo.team2, round - 1, cup);
    std::string d = kDiagram;
    setText(d + "t1",
            MatchDayInfo::teamName(evo.team1) + " (" + std::to_string(agg.team1Goals) + ")");
    setText(d + "t2",
            MatchDayInfo::teamName(evo.team2) + " (" + std::to_string(agg.team2Goals) + ")");
    // Only -1 counts as team1 going through; every other result is read as team2. While a leg is
    // still to come the answer is provisional and is overwritten below.
    bool homeThrough =
        CupSimulator::getKnockoutResultOf2Teams(evo.team1, evo.team2, round - 1, cup, true) == -1;
    int winner = homeThrough ? evo.team1 : evo.team2;
    setText(d + "t3", MatchDayInfo::teamName(winner));
    // Hidden by default; moveToThirdPlace() is what turns it on.
    setActive(d + "third", false);
    auto next = CupEncounterUtil::getNextEncounter(side, cup);
    // The question is put for the round to come: if that round opens a new tie, the tie just
    // played is decided. Otherwise a leg remains and the else branch draws an open result.
    if (CupSimulator::isFirstRoundInKnouts(round, cup)) {
        setEnableLine(homeThrough ? 1 : 2);
        // A winner with a next match is moved sideways to it. A loser who still has a match can
        // only be going to the third-place one, so the view moves along the other axis. With no
        // next match the diagram stays where it is.
        if (next && winner == side) {
            if (scroll) scroll->setAxes(true, false);
            moveToNextTie(*next, side);
        } else if (next) {
            if (scroll) scroll->setAxes(false, true);
            moveToThirdPlace(*next, cup);
        }
    } else {
        // Replaces the provisional winner written above, and 0 greys both lines.
        setText(d + "t3", "?");
        setEnableLine(0);
    }
    nameStages(cup, round);
}

void SimpleLeaderboardView::moveToNextTie(const EncounterVO& next, int side) {
    std::string d = kDiagram;
    // Names the opponent, whichever side of the next encounter the player's team is on.
    setText(d + "t4", MatchDayInfo::teamName(next.team1 == side ? next.team2 : next.team1));
    auto* scroll = UiPath::get<UiScrollView>(gameObject(), "Panel/knockout");
    if (scroll) {
        // The tween outlives this call, so it holds a handle and tests it at each step. Only x is
        // driven; y is read afresh each time and passed back unchanged.
        Handle<UiScrollView> view(scroll);
        float from = scroll->normalizedPosition().x;
        tweenFromTo<float>(this, from, 1.0f, kMoveTime, [view](float x) {
            if (view) view->setNormalizedPosition({x, view->normalizedPosition().y});
        }).delay(kMoveDelay);
    }
    // Text2 and Text3 carry the same stage name, see nameStages(). The first vanishes almost at
    // once, and the second appears only when the view starts to move after kMoveDelay, so the name
    // is not seen twice.
    if (auto* stage = UiPath::get<UiElement>(gameObject(), d + "Text2"))
        UiTweens::fade(*this, *stage, 0.0f, kFadeOut);
    if (auto* stage = UiPath::get<UiElement>(gameObject(), d + "Text3")) {
        // Set to 0 before the delayed fade, or the label would be visible during the wait.
        stage->setAlpha(0.0f);
        UiTweens::fade(*this, *stage, 1.0f, kFadeIn).delay(kMoveDelay);
    }
}

void SimpleLeaderboardView::moveToThirdPlace(const EncounterVO& next, const CupStatusVO& cup) {
    std::string third = std::string(kDiagram) + "third/";
    setActive(std::string(kDiagram) + "third", true);
    setText(third + "t1", MatchDayInfo::teamName(next.team1));
    setText(third + "t2", MatchDayInfo::teamName(next.team2));
    setText(third + "t3", "?");
    // cup.round is the round to come, which on this path is the third-place match itself.
    setText(third + "Text1", CupSimulator::getRoundName(cup, cup.round, true));
    setText(third + "Text2", CupSimulator::getOrderName(kThirdPlace));
    // The third-place block sits below the tie: the view moves down to it.
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), "Panel/knockout")) {
        Handle<UiScrollView> view(scroll);
        // The counterpart of the move in moveToNextTie(), with y driven and x kept.
        float from = scroll->normalizedPosition().y;
        tweenFromTo<float>(this, from, 1.0f, kMoveTime, [view](float y) {
            if (view) view->setNormalizedPosition({view->normalizedPosition().x, y});
        }).delay(kMoveDelay);
    }
}

void SimpleLeaderboardView::nameStages(const CupStatusVO& cup, int round) {
    const CupVO* info = cup.info();
    std::string stage = CupSimulator::getRoundName(cup, round - 1, true);
    // If rounds 7 and 8 are two legs of one stage and 7 was just played, both names match and
    // round 9 is named. With a third-place match and 10 rounds in all, round 9 to come gives 10 ==
    // 9 + 1, so round 10, the final, is named.
    std::string nextStage = CupSimulator::getRoundName(cup, round, true);
    // A second leg keeps the stage's name, and before a final comes the third-place match:
    // either way the stage after is the one to name.
    if (nextStage == stage || (info && info->have3rdMatch && info->totalRounds() == round + 1))
        nextStage = CupSimulator::getRoundName(cup, round + 1, true);
    std::string d = kDiagram;
    setText(d + "Text1", stage);
    setText(d + "Text2", nextStage);
    setText(d + "Text3", nextStage);
}

void SimpleLeaderboardView::setEnableLine(int dex) {
    GameObject* line1 = UiPath::find(gameObject(), std::string(kDiagram) + "line1");
    GameObject* line2 = UiPath::find(gameObject(), std::string(kDiagram) + "line2");
    // Both lines are needed to show a contrast; if either is missing nothing is coloured.
    if (!line1 || !line2) return;
    if (dex == 1 || dex == 2) {
        GameObject* winner = dex == 1 ? line1 : line2;
        setLineColor(*winner, kWinnerLine);
        setLineColor(dex == 1 ? *line2 : *line1, kOtherLine);
        winner->setAsLastSibling();  // drawn over the other
        return;
    }
    // Both are set explicitly, so a winner's colour from an earlier call does not remain.
    setLineColor(*line1, kOtherLine);
    setLineColor(*line2, kOtherLine);
}

void SimpleLeaderboardView::setLineColor(GameObject& line, glm::vec4 color) {
    for (auto* image : line.getComponentsInChildren<UiImage>()) image->setColor(color);
}

void SimpleLeaderboardView::fillFooter(int goals, int scorerPlace, int assists, int assistPlace) {
    setText("Panel/bottom/goal/Text", LM::getText("goals") + ":" + std::to_string(goals));
    setText("Panel/bottom/goal/Text2", LM::getText("order") + ":" + place(scorerPlace));
    setText("Panel/bottom/assist/Text", LM::getText("assist") + ":" + std::to_string(assists));
    setText("Panel/bottom/assist/Text2", LM::getText("order") + ":" + place(assistPlace));
}

void SimpleLeaderboardView::close() {
    if (_hiding) return;
    // Set before anything else, so that a second press while the screen is leaving neither plays
    // the click again nor schedules a second next screen.
    _hiding = true;
    UiSound::click();
    const LeagueStatusVO* vo = career();
    // Tested at each close, but it passes only in season 1 or below with the career's round at 1.
    if (vo && vo->season <= 1 && vo->round == 1) CareerAchievements::unlock("firstcontact");
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) {
        zoom->hide(true);
    } else {
        // Without a zoom effect to play the way out, the object is destroyed directly.
        engine().destroy(&gameObject());
    }
    if (auto* slide = gameObject().getComponentInChildren<UISlideEffect>()) slide->hide(false);
    LeagueSession::instance().slidingUI();
    // The screen is gone before the next one opens, so the call is not its own.
    DelayCall::call([] { SimpleLeaderboardView::nextStep(); }, kNextDelay);
}

void SimpleLeaderboardView::nextStep() {
    // Read again here, as this runs kNextDelay after the close. Without a career both flags below
    // are false and the hub opens.
    const LeagueStatusVO* vo = career();
    bool pointsWait = vo && StatisticsUtil::enableSkills() > 0;
    // With points waiting, all skills full and level 12 already shown, a player at level 12 goes
    // to the hub; at level 13 the assignment screen opens.
    bool nothingNew =
        vo && StatisticsUtil::isSKillFull() && vo->lastLevelShowed >= ExpUtil::currentLevel();
    // If the assignment screen cannot be made, control falls through to the hub, so the player is
    // not left without a next screen.
    if (pointsWait && !nothingNew && AssignSkillView::create()) return;
    LeagueMainView::create();
}

void SimpleLeaderboardView::setText(const std::string& path, const std::string& text) {
    // A path that matches no label is passed over without a log line, so a renamed template node
    // shows only as a text that no longer changes.
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

void SimpleLeaderboardView::setActive(const std::string& path, bool on) {
    if (GameObject* object = UiPath::find(gameObject(), path)) object->setActive(on);
}

}  // namespace brv
