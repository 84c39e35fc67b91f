/*
 * Loads the teams as shared immutable objects and derives two groupings from them, by initial
 * league and by national status. All three containers point at the same objects. Only the lookup
 * by id passes through the custom team hook; the lists hand out the configured teams.
 */
#include "data/tables/league/TeamsConfigProxy.hpp"

#include "base/log/Log.hpp"
#include "data/tables/LazyInstance.hpp"
#include "data/tables/NumberText.hpp"
#include "data/tables/TableReader.hpp"

namespace brv {
namespace {
LazyInstance<TeamsConfigProxy> g_instance("TeamsConfigProxy");
TeamsConfigProxy::CustomTeamHook g_customTeam;
// The hook lives outside the instance, so it needs its own entry in the global reset; otherwise a
// substitute could outlast the career that installed it.
[[maybe_unused]] const bool g_resetHook =
    GlobalState::add("TeamsConfigProxy hook", [] { g_customTeam = nullptr; });

// Empty text gives no names, but empty pieces between bars are kept: "A||B" gives "A", "" and "B",
// and "A|" gives "A" and "".
std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    if (text.empty()) return names;
    size_t from = 0;
    while (true) {
        size_t bar = text.find('|', from);
        // Without a further bar the count is npos, which makes substr take the rest of the text.
        names.push_back(text.substr(from, bar == std::string::npos ? bar : bar - from));
        if (bar == std::string::npos) return names;
        from = bar + 1;
    }
}
}  // namespace

TeamsConfigProxy& TeamsConfigProxy::instance() { return g_instance.get(); }

void TeamsConfigProxy::setCustomTeamHook(CustomTeamHook hook) { g_customTeam = std::move(hook); }

TeamVO TeamsConfigProxy::readRow(TableRow& row) {
    TeamVO vo;
    vo.id = row.integer("id");
    vo.nick = row.text("nick");
    vo.name = vo.nick;
    vo.forceNeedPlayerLevel = row.integer("needPlayerLevel");
    vo.star = row.integer("star");
    vo.fullName = row.text("name");
    vo.ability = row.decimal("ability");
    vo.abilityOrder = row.integer("abilityOrder");
    vo.attackPlayers = splitNames(row.text("playersAttack"));
    vo.middlePlayers = splitNames(row.text("playersMiddle"));
    vo.kit = row.integer("kit");
    vo.group2018 = row.integer("group2018", 0);
    // A club names its league ("12_2"), a national team only its nation ("12").
    std::string leagueIndex = row.text("leagueIndex");
    size_t cut = leagueIndex.find('_');
    std::optional<int> nation = NumberText::parseInt(leagueIndex.substr(0, cut));
    if (!nation)
        row.fail("leagueIndex", "does not start with a nation id: \"" + leagueIndex + "\"");
    vo.nationID = nation.value_or(0);
    // "12_2" sets nation 12 and league "12_2"; plain "12" sets only the nation and leaves the
    // league index empty.
    if (cut != std::string::npos) vo.initLeagueIndex = leagueIndex;
    return vo;
}

void TeamsConfigProxy::add(TeamVO vo) {
    // Read before the move, since the team is given away in the next statement.
    int id = vo.id;
    dic_.put(id, std::make_shared<const TeamVO>(std::move(vo)));
}

TeamsConfigProxy::TeamsConfigProxy() {
    for (TeamVO& vo : readTable(kResource, "Teams>0>Team", readRow)) add(std::move(vo));
    // The lists follow the table after replacements, so a repeated id is listed once.
    for (const TeamPtr& team : dic_.values()) {
        leagueTeamsDic_.slot(team->initLeagueIndex).push_back(team);
        if (team->isNationalTeam()) nationalTeamList_.push_back(team);
    }
}

TeamsConfigProxy::TeamPtr TeamsConfigProxy::getTeamVOByID(int id) const {
    const TeamPtr* team = dic_.find(id);
    if (!team) return nullptr;
    // The hook is asked on every call and its answer is not stored, so a changed substitute shows
    // at the next lookup. A null answer falls through to the configured team.
    if (g_customTeam)
        if (TeamPtr custom = g_customTeam(**team)) return custom;
    return *team;
}

const TeamsConfigProxy::TeamList& TeamsConfigProxy::getInitTeamsInLeague(
    std::string_view leagueIndex) const {
    // The method returns a reference, so the empty result must outlive the call.
    static const TeamList kNone;
    const TeamList* list = leagueTeamsDic_.find(leagueIndex);
    return list ? *list : kNone;
}

int TeamsConfigProxy::getNationalTeam(int nation) const {
    for (const TeamPtr& team : nationalTeamList_)
        if (team->nationID == nation) return team->id;
    return 0;
}

}  // namespace brv
