/*
 * Fills a table row from a team's record and works out the marks beside its name. refreshView
 * writes the figures, then passes the team, its league's sorted table and the career's round to
 * marksOf, and showMarks switches the nodes to match. The place shown is the row's position in the
 * list, while the marks look the team up in the sorted table, so the list must be given in that
 * same order for the two to agree.
 */
#include "ui/league/LeagueLeaderBoardRender.hpp"

#include <algorithm>

#include "career/league/WorldSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/league/TeamInfoView.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

namespace brv {
namespace {

// The marks wait for the first results: in week 1 every place is a tie at nought.
constexpr int kFirstMarkedRound = 2;

}  // namespace

// Before the second round the default marks are returned, with no arrows and no cup. The table may
// hold null records, which the search skips, and a team not found in it gets no cup.
LeagueLeaderBoardRender::Marks LeagueLeaderBoardRender::marksOf(int team,
                                                                const TeamStatusList& table,
                                                                int round) {
    Marks marks;
    if (round < kFirstMarkedRound) return marks;
    marks.up = StatisticsUtil::isInUpgrade(team, &table);
    marks.down = StatisticsUtil::isInDegrade(team, &table);
    auto at = std::find_if(table.begin(), table.end(),
                           [team](const auto& record) { return record && record->id == team; });
    if (at != table.end())
        marks.cupID = cupFor((*at)->leagueIndex, StatisticsUtil::getTeamOrder(team, &table));
    return marks;
}

int LeagueLeaderBoardRender::cupFor(const std::string& leagueIndex, int place) {
    // The first match wins, so where a place qualifies for several cups the order of the cup table
    // decides. National competitions are passed over.
    for (const CupVO& cup : CupConfProxy::instance().cupList())
        if (!cup.isNationalMatch && cup.canJoin(leagueIndex, place)) return cup.id;
    return 0;
}

// In week 5 four rounds lie behind, so the result is 4. Week 1 gives 0, the league's total is the
// upper limit once the weeks run past it, and an unknown league gives 0.
int LeagueLeaderBoardRender::played(const std::string& leagueIndex, int round) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    return std::max(0, std::min(league ? league->totalRounds : 0, round - 1));
}

std::string LeagueLeaderBoardRender::cupIcon(int cupID) const {
    if (cupID == kLibCup) return libCupIcon;
    if (cupID == kUnionCup) return unionCupIcon;
    return championCupIcon;
}

void LeagueLeaderBoardRender::awake() {
    ARender::awake();
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<FBSocreRenderEffect>();
}

// The row's data is a shared pointer, so both missing data and an empty pointer have to be ruled
// out; either gives null.
const TeamStatusVO* LeagueLeaderBoardRender::team() const {
    const auto* record = dataAs<std::shared_ptr<TeamStatusVO>>();
    return record && *record ? record->get() : nullptr;
}

void LeagueLeaderBoardRender::refreshView() {
    ARender::refreshView();
    const TeamStatusVO* t = team();
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a team or a career the row keeps what it showed before.
    if (!t || !career) return;
    const GameObject& row = gameObject();
    struct Cell {
        const char* path;
        int value;
    };
    // The games played come from the career's round and not from adding up wins, draws and losses.
    // The goal difference is worked out here: 10 scored and 14 conceded show as -4.
    const Cell cells[] = {
        {"Panel/info/orderTxt", renderOrder + 1},
        {"Panel/Layout/pTxt", played(t->leagueIndex, career->round)},
        {"Panel/Layout/wTxt", t->win},
        {"Panel/Layout/dTxt", t->draw},
        {"Panel/Layout/lTxt", t->lose},
        {"Panel/Layout/gfTxt", t->goals},
        {"Panel/Layout/gaTxt", t->beGoals},
        {"Panel/Layout/gdTxt", t->goals - t->beGoals},
        {"Panel/Layout/ptsTxt", t->points()},
    };
    for (const Cell& cell : cells)
        if (auto* label = UiPath::get<UiText>(row, cell.path))
            label->setText(std::to_string(cell.value));
    if (auto* name = UiPath::get<UiText>(row, "Panel/info/nameTxt"))
        name->setText(MatchDayInfo::teamName(t->id));
    if (auto* crest = UiPath::get<UiImage>(row, "Panel/info/crest"))
        crest->setSource(MatchDayInfo::crest(t->id));
    // The look asks for the player's club to stand out in every table.
    if (auto* panel = UiPath::get<UiElement>(row, "Panel"))
        panel->set("mine", t->id == career->myTeam);
    showMarks(marksOf(t->id, StatisticsUtil::getSortedTeams(t->leagueIndex), career->round));
}

// Each mark is switched both on and off, so a row refreshed with another team does not keep the
// old one. The cup's image is set only when there is a cup, since cupIcon answers any other id, 0
// included, with the champion icon.
void LeagueLeaderBoardRender::showMarks(const Marks& marks) {
    const GameObject& row = gameObject();
    if (GameObject* up = UiPath::find(row, "Panel/info/up")) up->setActive(marks.up);
    if (GameObject* down = UiPath::find(row, "Panel/info/down")) down->setActive(marks.down);
    GameObject* cup = UiPath::find(row, "Panel/info/cup");
    if (!cup) return;
    cup->setActive(marks.cupID != 0);
    if (marks.cupID == 0) return;
    if (auto* image = cup->getComponent<UiImage>()) image->setSource(cupIcon(marks.cupID));
}

void LeagueLeaderBoardRender::onClickRender() {
    ARender::onClickRender();
    const TeamStatusVO* t = team();
    if (!t) return;
    // The league is asked from the simulator by team id and not taken from the record in the row.
    TeamInfoView::create(t->id, WorldSimulator::getTeamLeagueIndex(t->id), 0);
}

}  // namespace brv
