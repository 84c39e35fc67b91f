/*
 * Fills one table row from a team's record. refreshView takes the league or the cup way by whether
 * the record has a league index; each works out the place, the matches played, the user's side and
 * a zone, and both end in fill(), which writes them to the widgets. The steps fetch the record
 * again through record() and dereference it unchecked, so they depend on the null check in
 * refreshView.
 */
#include "ui/league/SimpleLeaderBoardRender.hpp"

#include <algorithm>
#include <memory>

#include "career/cups/CupSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/career/TeamStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

namespace brv {
namespace {

const TeamStatusVO* record(const ARender& row) {
    const auto* team = row.dataAs<std::shared_ptr<TeamStatusVO>>();
    // Both the row's data and the shared pointer it holds may be null; either way the row counts
    // as having no record.
    return team && *team ? team->get() : nullptr;
}

}  // namespace

void SimpleLeaderBoardRender::awake() {
    ARender::awake();
    canClick = false;
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<FBSocreRenderEffect>();
}

void SimpleLeaderBoardRender::refreshView() {
    ARender::refreshView();
    const TeamStatusVO* team = record(*this);
    if (!team) return;
    if (team->leagueIndex.empty()) {
        refreshViewForCup();
    } else {
        refreshViewForLeague();
    }
}

void SimpleLeaderBoardRender::refreshViewForLeague() {
    const TeamStatusVO& team = *record(*this);
    const auto& career = CookieForLeague::currentLeagueData();
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(team.leagueIndex);
    // The current round isn't counted as played: round 5 gives 4. The league's total is the cap,
    // so with 38 rounds a counter at 40 still gives 38. Without a league or a career the figure is
    // 0.
    int played = std::min(league ? league->totalRounds : 0, career ? career->round - 1 : 0);
    // Sorted once and passed to all three lookups, so that place and zone come from the same
    // table.
    TeamStatusList table = StatisticsUtil::getSortedTeams(team.leagueIndex);
    // 1 marks the upgrade zone, -1 the degrade zone and 0 neither; upgrade is tested first and
    // wins if both hold.
    int zone = StatisticsUtil::isInUpgrade(team.id, &table)   ? 1
               : StatisticsUtil::isInDegrade(team.id, &table) ? -1
                                                              : 0;
    fill(StatisticsUtil::getTeamOrder(team.id, &table), played, career ? career->myTeam : 0, zone);
}

void SimpleLeaderBoardRender::refreshViewForCup() {
    const TeamStatusVO& team = *record(*this);
    auto cup = CupSimulator::getCupStatusVO(team.cupID);
    const CupVO* info = cup ? cup->info() : nullptr;
    int played = std::min(info ? info->totalRounds() : 0, cup ? cup->round - 1 : 0);
    // The place is the row's position in the list, so renderOrder 0 shows 1 and the rows must
    // arrive already in table order. Cup rows have no zone.
    fill(renderOrder + 1, played, cup ? CupSimulator::getMyTeamByCup(*cup) : 0, 0);
}

void SimpleLeaderBoardRender::fill(int place, int played, int side, int zone) {
    const TeamStatusVO& team = *record(*this);
    const GameObject& row = gameObject();
    struct Cell {
        const char* path;
        std::string text;
    };
    const std::string name = NationNames::ofTeam(team.id);
    const Cell cells[] = {
        {"Panel/info/orderTxt", std::to_string(place)},  {"Panel/info/nameTxt", name},
        {"Panel/pTxt", std::to_string(played)},          {"Panel/wTxt", std::to_string(team.win)},
        {"Panel/dTxt", std::to_string(team.draw)},       {"Panel/lTxt", std::to_string(team.lose)},
        {"Panel/ptsTxt", std::to_string(team.points())},
    };
    // A label the template lacks is skipped, and the other cells are still filled.
    for (const Cell& cell : cells)
        if (auto* label = UiPath::get<UiText>(row, cell.path)) label->setText(cell.text);
    if (auto* crest = UiPath::get<UiImage>(row, "Panel/info/crest"))
        crest->setSource(MatchDayInfo::crest(team.id));
    // The callers pass side 0 when there is no career or cup, which leaves a team with any other
    // id in the ordinary colour.
    bool mine = team.id == side;
    if (auto* panel = UiPath::get<UiImage>(row, "Panel")) panel->setColor(mine ? kMine : kOther);
    if (auto* element = UiPath::get<UiElement>(row, "Panel")) {
        element->set("mine", mine);
        // Written even when 0, so a row refreshed with another team drops its earlier zone.
        element->set("zone", zone);
    }
}

}  // namespace brv
