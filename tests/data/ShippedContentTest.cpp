// The shipped world as content: every table (and the UI text table) loads through the game's own
// loaders without a logged error, every id and index one table names resolves in another, and every
// rule the season, cup, shop and text code relies on holds. One row of the table below per rule; a
// failing row lists everything it found wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "base/xml/XMLParser.hpp"
#include "data/config/GameConfig.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/CoinsItemProxy.hpp"
#include "data/tables/items/GemsItemProxy.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/OtherItemConProxy.hpp"
#include "data/tables/items/PackItemConProxy.hpp"
#include "data/tables/items/ProductIds.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/EncounterConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/LangIcons.hpp"
#include "data/text/LangTable.hpp"
#include "data/text/MailConfProxy.hpp"
#include "data/text/MatchLangConfProxy.hpp"
#include "data/text/NationNames.hpp"
#include "data/text/NewsLangConfig.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {

// Collects what a rule finds wrong so that one run reports every fault instead of stopping at the
// first. A check that later code depends on is written as if (!need(...)) with a continue or
// return.
class Problems {
public:
    // The message is formatted only on failure, but its arguments are evaluated on every call. An
    // argument that dereferences a pointer or iterator therefore needs that pointer checked in an
    // earlier call, not in the same one.
    template <class... Args>
    bool need(bool ok, fmt::format_string<Args...> what, Args&&... args) {
        if (!ok) list.push_back(fmt::format(what, std::forward<Args>(args)...));
        return ok;
    }
    std::vector<std::string> list;
};

// One row of the parameterised test. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores, as GoogleTest demands.
struct Rule {
    const char* name;
    std::function<void(Problems&)> check;
};

// The offered languages, and every language code of the per-language tables.
const std::vector<std::string> kOffered = {"en", "cn", "es", "pt", "it"};
// Wider than kOffered: it takes in codes the player is not offered, which the mail, news and
// commentary tables still have to carry.
std::vector<std::string> allCodes() { return {LM::LANG_ARR.begin(), LM::LANG_ARR.end()}; }

// Finds named marks with a # on both sides, such as #p#, unlike the numbered #0 style of the UI
// table. The result is a set, so a mark used twice counts once; matches do not overlap, so #0##1#
// gives both marks.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex kNamed("#[A-Za-z0-9]+#");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), kNamed), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

bool within(const std::set<std::string>& found, const std::set<std::string>& allowed) {
    // std::includes needs both ranges sorted, which std::set guarantees. An empty found set is
    // within any allowed set.
    return std::includes(allowed.begin(), allowed.end(), found.begin(), found.end());
}

const LeagueConfProxy& leagues() { return LeagueConfProxy::instance(); }
const TeamsConfigProxy& teams() { return TeamsConfigProxy::instance(); }
const NationConfProxy& nations() { return NationConfProxy::instance(); }
const CupConfProxy& cups() { return CupConfProxy::instance(); }

// The UI text table in every language: key -> code -> text.
std::map<std::string, std::map<std::string, std::string, std::less<>>> uiTexts() {
    std::map<std::string, std::map<std::string, std::string, std::less<>>> texts;
    // A table that does not load yields an empty map, so every key asked for is then reported as
    // missing rather than the run crashing. A doubled key keeps its last texts;
    // uiTextsInEveryLanguage reports the doubling.
    for (LangEntry& entry : LangTable::load().value_or(std::vector<LangEntry>{}))
        texts[entry.key] = std::move(entry.texts);
    return texts;
}

// A UI text that exists, non-empty, in every offered language; with a bar, as name|desc.
void needUiText(Problems& p, const std::string& key, bool nameAndDesc) {
    // Built on the first call and shared by every rule that asks for a UI text, so the table is
    // parsed once here however many keys are checked.
    static const auto kTexts = uiTexts();
    auto entry = kTexts.find(key);
    if (!p.need(entry != kTexts.end(), "text {} is missing", key)) return;
    for (const std::string& code : kOffered) {
        auto text = entry->second.find(code);
        if (!p.need(text != entry->second.end() && !text->second.empty(), "text {} has no {}", key,
                    code))
            continue;
        if (nameAndDesc) {
            size_t bar = text->second.find('|');
            // Exactly one bar with something on either side: a|b passes, while |b, a| and a|b|c
            // fail.
            p.need(bar != std::string::npos && bar > 0 && bar + 1 < text->second.size() &&
                       text->second.find('|', bar + 1) == std::string::npos,
                   "text {} ({}) is not name|description", key, code);
        }
    }
}

// The cup calendar must fit the league with the fewest rounds, since a cup week beyond its last
// round would fall outside that season. Without leagues the result stays INT_MAX.
int shortestSeason() {
    int shortest = INT_MAX;
    for (const LeagueVO& league : leagues().getLeagueVOList())
        shortest = std::min(shortest, league.totalRounds);
    return shortest;
}

bool runsIn(const CupVO& cup, int year) {
    // A cup starting in 2018 with an interval of 4 runs in 2018 and 2022 but not in 2020. The max
    // turns an interval of 0 into yearly, which also avoids a division by zero.
    return year >= cup.startYear && (year - cup.startYear) % std::max(1, cup.intervalYear) == 0;
}

// ---- leagues and teams

void leagueShapes(Problems& p) {
    p.need(leagues().getLeagueVOList().size() >= 22, "only {} leagues",
           leagues().getLeagueVOList().size());
    for (const LeagueVO& lg : leagues().getLeagueVOList()) {
        size_t cut = lg.index.find('_');
        // For 12_1 the cut is at 2, the part before it must equal nation 12 and the part after it
        // must be a level of at least 1. The npos test comes first so that neither the substring
        // nor the offset is used without an underscore.
        p.need(cut != std::string::npos && lg.index.substr(0, cut) == std::to_string(lg.nationID) &&
                   std::atoi(lg.index.c_str() + cut + 1) >= 1,
               "league index {} is not nation_level", lg.index);
        p.need(nations().getNationByID(lg.nationID) != nullptr, "league {} names no nation",
               lg.index);
        // Even, for the fixture tables; well over six, for the contract targets.
        p.need(lg.teamNum >= 12 && lg.teamNum % 2 == 0, "league {} has {} teams", lg.index,
               lg.teamNum);
        // Each cycle lets every club meet every other once, which takes teamNum - 1 rounds: 20
        // clubs and 2 cycles need 2 * 19 = 38.
        p.need(lg.totalRounds == lg.counterNum * (lg.teamNum - 1), "league {} has {} rounds",
               lg.index, lg.totalRounds);
        p.need(lg.difficulty >= 1 && lg.difficulty <= 3, "league {} difficulty {}", lg.index,
               lg.difficulty);
    }
    p.need(leagues().maxDifficulty() == 3, "no league of difficulty 3");
}

void promotionLinks(Problems& p) {
    // The loader's own check covers counts and self-links; the links must also pair up.
    p.need(leagues().checkIsAnyError() == 0, "the league check logged faults");
    for (const LeagueVO& lg : leagues().getLeagueVOList()) {
        const LeagueVO* up = leagues().getLeagueVOByIndex(lg.upLeagueIndex);
        const LeagueVO* down = leagues().getLeagueVOByIndex(lg.downLeagueIndex);
        // Both pointers are dereferenced below, so a league with a missing link is reported once
        // and left.
        if (!p.need(up && down, "league {} links to a missing league", lg.index)) continue;
        // A link to itself marks the end of a pyramid and is exempt. Comparing addresses works
        // because the lookup is expected to return the very element of the list being walked, not
        // a copy.
        p.need(up == &lg || up->downLeagueIndex == lg.index, "{} and {} disagree", lg.index,
               up->index);
        p.need(down == &lg || down->upLeagueIndex == lg.index, "{} and {} disagree", lg.index,
               down->index);
        // Moving up must raise the difficulty, for example from 1 to 2. Difficulty 3 is the
        // ceiling, so a league of difficulty 3 may have another of the same difficulty above it.
        p.need(up == &lg || up->difficulty > lg.difficulty || up->difficulty == 3,
               "{} is not above {}", up->index, lg.index);
    }
}

void clubsFillTheirLeagues(Problems& p) {
    bool firstContract = false;
    for (const LeagueVO& lg : leagues().getLeagueVOList()) {
        const auto& members = teams().getInitTeamsInLeague(lg.index);
        p.need(static_cast<int>(members.size()) == lg.teamNum, "league {} starts with {} clubs",
               lg.index, members.size());
        std::vector<int> orders;
        std::set<std::string> nicks;  // the tables and the commentary tell clubs apart by it
        for (const auto& team : members) {
            p.need(nicks.insert(team->name).second, "league {} has two clubs named {}", lg.index,
                   team->name);
            orders.push_back(team->abilityOrder);
            p.need(team->nationID == lg.nationID, "club {} plays abroad in {}", team->id, lg.index);
        }
        std::sort(orders.begin(), orders.end());
        // After sorting, position i must hold i + 1, which catches gaps and repeats together: 1,
        // 2, 2, 4 fails at the third place, where 3 is due.
        for (size_t i = 0; i < orders.size(); ++i)
            p.need(orders[i] == static_cast<int>(i) + 1, "league {} abilityOrder {}", lg.index,
                   orders[i]);
        // A first contract can come from a league of difficulty 1, or from one whose up and down
        // links are equal, as in a nation with a single league. Such a league needs a club from
        // the lower half: with 20 teams, one of order 10 or later.
        if (lg.difficulty == 1 || lg.upLeagueIndex == lg.downLeagueIndex) {
            firstContract = true;
            p.need(std::any_of(members.begin(), members.end(),
                               [&](const auto& t) { return t->abilityOrder >= lg.teamNum / 2; }),
                   "first-contract league {} has no weaker half", lg.index);
        }
    }
    p.need(firstContract, "no league offers a first contract");
}

void everyTeam(Problems& p) {
    int clubs = 0;
    bool starClub = false;
    for (const auto& team : teams().getTeamList()) {
        p.need(team->ability >= TeamVO::kMinAbility && team->ability <= TeamVO::kMaxAbility,
               "team {} ability {}", team->id, team->ability);
        p.need(team->star >= 0 && team->star <= 10, "team {} stars {}", team->id, team->star);
        p.need(team->attackPlayers.size() >= 2 && team->middlePlayers.size() >= 2,
               "team {} needs two attackers and two midfielders", team->id);
        // Player names go into texts whose marks are written with #, so a name containing one
        // could be taken for a mark.
        for (const auto& names : {team->attackPlayers, team->middlePlayers})
            for (const std::string& name : names)
                p.need(!name.empty() && name.find('#') == std::string::npos, "team {} player {:?}",
                       team->id, name);
        p.need(!team->name.empty() && !team->fullName.empty(), "team {} has no name", team->id);
        // The checks above hold for clubs and national teams alike; those below concern league
        // membership, contracts and club kits, which national teams lack.
        if (team->isNationalTeam()) continue;
        ++clubs;
        starClub = starClub || team->star >= 9;
        p.need(team->id >= 1, "club id {}", team->id);
        p.need(leagues().getLeagueVOByIndex(team->initLeagueIndex) != nullptr,
               "club {} starts in unknown league {:?}", team->id, team->initLeagueIndex);
        p.need(team->needPlayerLevel() >= 1 && team->needPlayerLevel() <= GameConfig::MAX_LEVEL,
               "club {} needs level {}", team->id, team->needPlayerLevel());
        // Club kits are numbered from 1 and national kits from 101, as kitsAndClashes also
        // expects. A club with a number above the league range would wear a kit of the other
        // family.
        p.need(team->kit >= 1 && team->kit <= GameConfig::kitsNumForLeague, "club {} kit {}",
               team->id, team->kit);
        p.need(team->group2018 == 0, "club {} has a world cup group", team->id);
    }
    // The count is taken over clubs alone, because national teams have already been skipped.
    p.need(clubs >= 400, "only {} clubs", clubs);
    p.need(starClub, "no club has 9 stars or more");
}

void levelsClimb(Problems& p) {
    // Offers come from the same or the next difficulty: every step up needs clubs that a
    // player who tops the step below can reach.
    std::map<int, std::pair<int, int>> range;  // difficulty -> lowest, highest level needed
    for (const auto& team : teams().getTeamList()) {
        if (team->isNationalTeam()) continue;
        int d = leagues().getLeagueVOByIndex(team->initLeagueIndex)->difficulty;
        // The first club of a difficulty sets both ends of its range; the two lines below then
        // widen it club by club.
        auto [it, added] = range.try_emplace(d, team->needPlayerLevel(), team->needPlayerLevel());
        it->second.first = std::min(it->second.first, team->needPlayerLevel());
        it->second.second = std::max(it->second.second, team->needPlayerLevel());
    }
    // If the clubs of difficulty 1 need at most level 12, some club of difficulty 2 must be
    // content with level 13 or less. The contains tests run first, so the index operator does not
    // add an empty range for a difficulty without clubs.
    for (int d = 1; d < 3; ++d)
        p.need(
            range.contains(d) && range.contains(d + 1) && range[d + 1].first <= range[d].second + 1,
            "difficulty {} clubs are out of reach from difficulty {}", d + 1, d);
}

void nationsAndNationalTeams(Problems& p) {
    const auto& list = nations().getNationList();
    p.need(list.size() >= 80, "only {} nations", list.size());
    std::set<int> withLeagues, zones;
    for (const LeagueVO& lg : leagues().getLeagueVOList()) withLeagues.insert(lg.nationID);
    // Nations are gathered through their leagues, so a nation with three leagues still counts
    // once.
    p.need(withLeagues.size() >= 9, "only {} nations have leagues", withLeagues.size());
    p.need(teams().nationalTeamList().size() >= 80, "only {} national teams",
           teams().nationalTeamList().size());
    std::set<int> leagueZones;  // Europe, the Americas and Asia all need pyramids
    for (int id : withLeagues)
        if (const NationVO* n = nations().getNationByID(id)) leagueZones.insert(n->zone);
    for (int zone : {1, 2, 3})
        p.need(leagueZones.contains(zone), "no nation of zone {} has leagues", zone);
    for (const NationVO& n : list) {
        zones.insert(n.zone);
        p.need(n.id >= TeamVO::kFirstNationalId, "nation id {}", n.id);
        p.need(!n.name.empty() && !n.flag.empty() && n.order >= 1, "nation {} name/flag/order",
               n.id);
        needUiText(p, NationNames::key(n.id), false);
        // Either file type will do for a flag here; the check is that the path a nation builds for
        // itself leads to a shipped picture.
        p.need(Resources::current().read(n.icon(), {".svg", ".png"}).has_value(),
               "nation {} has no picture {}", n.id, n.icon());
        // National teams share the id of their nation. nationalCupEntrants and namedIds rely on
        // this when they look up a team by a nation's id.
        int national = teams().getNationalTeam(n.id);
        p.need(national == n.id, "nation {} has national team {}", n.id, national);
    }
    for (const auto& team : teams().nationalTeamList()) {
        // An empty starting league keeps a national team out of the league tables, and its id must
        // lead back to a real nation.
        p.need(team->initLeagueIndex.empty() && team->nationID == team->id &&
                   nations().getNationByID(team->id),
               "national team {} must carry its own nation's id", team->id);
        p.need(team->kit > 100 && team->kit <= 100 + GameConfig::kitsNumForCup,
               "national team {} kit {}", team->id, team->kit);
    }
    for (int zone : {1, 2, 3}) p.need(zones.contains(zone), "no nation in zone {}", zone);
}

void namedIds(Problems& p) {
    // These ids are wanted by number, so renumbering the clubs table has to keep them, and each
    // must remain a club rather than become a national team.
    for (int club : {6, 45, 908}) {
        auto team = teams().getTeamVOByID(club);
        p.need(team && !team->isNationalTeam(), "club {} must exist", club);
    }
    for (int nation : {10000, 10015, 10042})
        p.need(nations().getNationByID(nation) && teams().getTeamVOByID(nation),
               "nation and national team {} must exist", nation);
}

void worldCup2018(Problems& p) {
    std::map<int, int> groups;
    for (const auto& team : teams().nationalTeamList())
        if (team->group2018 != 0) ++groups[team->group2018];
    // The map is sorted and its keys are distinct whole numbers, so eight keys running from 1 to 8
    // can only be 1, 2, 3 and so on without a gap. With four teams in each, checked next, that
    // makes the 32 places of the cup looked for below.
    p.need(groups.size() == 8 && groups.begin()->first == 1 && groups.rbegin()->first == 8,
           "2018 groups must be 1 to 8");
    for (auto [group, count] : groups) p.need(count == 4, "2018 group {} has {}", group, count);
    bool found = false;
    for (const CupVO& cup : cups().cupList())
        found = found || (cup.isWC() && cup.maxTeams == 32 && runsIn(cup, 2018));
    p.need(found, "no 32-team cup of all nations in 2018");
}

void fixtureTables(Problems& p) {
    // Leagues of equal size share one fixture table, so each size is checked once.
    std::set<int> sizes;
    for (const LeagueVO& lg : leagues().getLeagueVOList()) sizes.insert(lg.teamNum);
    for (int n : sizes) {
        const auto& rounds = EncounterConfProxy::instance().getRounds(n);
        if (!p.need(static_cast<int>(rounds.size()) == n - 1, "encounters_{} has {} rounds", n,
                    rounds.size()))
            continue;
        // The loader has refused doubled positions; a cycle must also pair everyone once.
        std::set<std::pair<int, int>> met;
        for (const EncounterRound& round : rounds) {
            p.need(static_cast<int>(round.size()) == n / 2, "encounters_{} round size", n);
            // minmax puts the lower position first, so 3 against 7 and 7 against 3 are the same
            // pair. With n - 1 rounds of n / 2 matches and no pair repeated, everyone has met: for
            // 16 teams that is 15 * 8 = 120, the number of possible pairs.
            for (const EncounterConfVO& e : round)
                p.need(met.insert(std::minmax(e.team1Index, e.team2Index)).second,
                       "encounters_{}: {} and {} meet twice", n, e.team1Index, e.team2Index);
        }
    }
}

// ---- cups

void cupFormatsAndCalendars(Problems& p) {
    // Maps entrants, home-and-away rounds and a third-place match to the expected number of
    // rounds. A combination not listed here counts as unsupported, so a new cup format needs a
    // row.
    const std::map<std::tuple<int, bool, bool>, int> formats = {{{32, false, true}, 8},
                                                                {{32, true, false}, 13},
                                                                {{16, false, true}, 7},
                                                                {{16, false, false}, 6}};
    int season = shortestSeason();
    std::set<int> clubWeeks, nationalWeeks;
    for (const CupVO& cup : cups().cupList()) {
        auto format = formats.find({cup.maxTeams, cup.homeAwayRound, cup.have3rdMatch});
        // An unknown format leaves no expected round count to compare with, so the cup's other
        // checks are skipped.
        if (!p.need(format != formats.end(), "cup {} has no supported format", cup.id)) continue;
        p.need(cup.totalRounds() == format->second, "cup {} rounds", cup.id);
        p.need(static_cast<int>(cup.roundsArr.size()) == cup.totalRounds(),
               "cup {} has {} weeks for {} rounds", cup.id, cup.roundsArr.size(),
               cup.totalRounds());
        // Looks for a week that is greater than or equal to the next one, so equal neighbours fail
        // as well: 3, 5, 5 is refused because two rounds would share week 5.
        p.need(std::adjacent_find(cup.roundsArr.begin(), cup.roundsArr.end(),
                                  std::greater_equal<>()) == cup.roundsArr.end(),
               "cup {} weeks do not increase", cup.id);
        p.need(
            !cup.roundsArr.empty() && cup.roundsArr.front() >= 1 && cup.maxLeagueRound() <= season,
            "cup {} weeks leave the season", cup.id);
        p.need(cup.awardGems > 0, "cup {} has no gem award", cup.id);
        // Tests both sides of the boundary: with 7 rounds the cup is still running in round 7 and
        // over at round 8.
        p.need(cup.isCupEnd(cup.totalRounds() + 1) && !cup.isCupEnd(cup.totalRounds()),
               "cup {} does not end after its last round", cup.id);
        (cup.isNationalMatch ? nationalWeeks : clubWeeks)
            .insert(cup.roundsArr.begin(), cup.roundsArr.end());
    }
    // The player's club and national team never play two cup matches in one week.
    for (int week : clubWeeks)
        p.need(!nationalWeeks.contains(week), "club and national cups share week {}", week);
}

void namedCups(Problems& p) {
    // Cups asked for by number: each has to exist and be for clubs, so their ids cannot be handed
    // to a national cup.
    for (int id : {5, 6, 7}) {
        const CupVO* cup = cups().getCupVO(id);
        p.need(cup && !cup->isNationalMatch, "cup {} must be a club cup", id);
    }
    // Zone 0 stands for all nations, as nationalCupEntrants counts them, and each of the other
    // zones needs a national cup of its own.
    for (int zone : {0, 1, 2, 3})
        p.need(std::any_of(cups().cupList().begin(), cups().cupList().end(),
                           [&](const CupVO& c) { return c.isNationalMatch && c.zone == zone; }),
               "no national cup of zone {}", zone);
    const CupVO* first = cups().getCupVO(1);
    p.need(first && runsIn(*first, GameConfig::START_YEAR), "cup 1 must run in the first year");
}

void nationalCupEntrants(Problems& p) {
    for (const CupVO& cup : cups().cupList()) {
        if (!cup.isNationalMatch) continue;
        int count = 0;
        // A nation counts as an entrant when it lies in the cup's zone, or the cup takes all
        // zones, and a team with its id exists. The test yields true or false, which adds 1 or 0.
        for (const NationVO& n : nations().getNationList())
            count += (cup.zone == 0 || n.zone == cup.zone) && teams().getTeamVOByID(n.id);
        p.need(count >= cup.maxTeams, "cup {}: zone {} has {} national teams for {}", cup.id,
               cup.zone, count, cup.maxTeams);
    }
}

void clubCupQualification(Problems& p) {
    // Shared across the cups, not reset for each one, because a finishing place may lead to one
    // club cup at most.
    std::map<std::pair<std::string, int>, int> taken;  // league place -> cup
    for (const CupVO& cup : cups().cupList()) {
        if (cup.isNationalMatch) continue;
        int places = 0, singles = 0;
        std::set<std::string> seen;
        for (const CupTeamInfoVO& entry : cup.teams) {
            const LeagueVO* lg = leagues().getLeagueVOByIndex(entry.leagueDex);
            if (!p.need(lg != nullptr, "cup {} names league {:?}", cup.id, entry.leagueDex))
                continue;
            p.need(seen.insert(entry.leagueDex).second, "cup {} lists {} twice", cup.id,
                   entry.leagueDex);
            p.need(1 <= entry.minOrder && entry.minOrder <= entry.maxOrder &&
                       entry.maxOrder <= lg->teamNum,
                   "cup {} range {}#{}_{}", cup.id, entry.leagueDex, entry.minOrder,
                   entry.maxOrder);
            // Both ends are included, so places 2 to 4 make three entrants. An entry whose two
            // ends are equal is a single place, counted separately for the surplus rule below.
            places += entry.maxOrder - entry.minOrder + 1;
            singles += entry.minOrder == entry.maxOrder;
            for (int place = entry.minOrder; place <= entry.maxOrder; ++place) {
                // When the place is already taken nothing is stored and the iterator points at the
                // earlier cup, which lets the message name both.
                auto [it, added] = taken.try_emplace({entry.leagueDex, place}, cup.id);
                p.need(added, "{} place {} qualifies for cups {} and {}", entry.leagueDex, place,
                       it->second, cup.id);
            }
        }
        p.need(places >= cup.maxTeams, "cup {} has {} places for {}", cup.id, places, cup.maxTeams);
        // A surplus is dropped from the single-place entries, never the player's own.
        p.need(places - cup.maxTeams <= std::max(0, singles - 1),
               "cup {}: its surplus of {} needs single-place entries", cup.id,
               places - cup.maxTeams);
    }
}

void abilityBands(Problems& p) {
    // Contract cup targets go by the ability of clubs that qualify for a club cup, in bands
    // from 83, 85, 87 and 90; national teams from 90 are seeds of the draw.
    std::set<int> bands;
    // Bands include their lower edge and exclude the upper one, so an ability of 85 belongs to the
    // second band and 82.9 to none. A band is recorded by its lower edge, and the size of the set
    // then shows whether all four are covered.
    for (const CupVO& cup : cups().cupList())
        for (const CupTeamInfoVO& entry : cup.teams)
            for (const auto& team : teams().getInitTeamsInLeague(entry.leagueDex))
                for (auto [low, high] :
                     {std::pair{83.0f, 85.0f}, {85.0f, 87.0f}, {87.0f, 90.0f}, {90.0f, 100.0f}})
                    if (team->ability >= low && team->ability < high)
                        bands.insert(static_cast<int>(low));
    p.need(bands.size() == 4, "qualifying clubs cover only {} of the four cup-target bands",
           bands.size());
    p.need(std::any_of(teams().nationalTeamList().begin(), teams().nationalTeamList().end(),
                       [](const auto& t) { return t->ability >= 90.0f; }),
           "no national team is strong enough to be seeded");
}

// ---- kits

struct KitRule {
    // When both kits on the pitch belong to this set, the opponent's kit is replaced by the one in
    // then; the player's own is left as it is.
    std::set<int> both;
    int then;
};

void kitsAndClashes(Problems& p) {
    std::optional<std::string> text = Resources::current().read("conf/kits", {".json"});
    if (!p.need(text.has_value(), "conf/kits.json is missing")) return;
    // Malformed JSON throws here, and so does a missing key or side in the lines below, which
    // fails the rule through the exception instead of a collected message.
    nlohmann::json doc = nlohmann::json::parse(*text);
    std::map<int, std::string> family;
    for (const char* side : {"club", "national"})
        for (const auto& kit : doc.at(side)) family[kit.at("id")] = kit.at("family");
    for (int id = 1; id <= GameConfig::kitsNumForLeague; ++id)
        p.need(family.contains(id), "club kit {} is missing", id);
    for (int id = 101; id <= 100 + GameConfig::kitsNumForCup; ++id)
        p.need(family.contains(id), "national kit {} is missing", id);
    // Together with the two loops above this pins the table down exactly: every expected id is
    // there, and an equal size leaves no room for an extra one.
    p.need(family.size() ==
               static_cast<size_t>(GameConfig::kitsNumForLeague + GameConfig::kitsNumForCup),
           "{} kits, not 52", family.size());
    // The kit screen's clash rules, in their order; the first replaces the same kit.
    const std::vector<KitRule> club = {{{3, 4, 10, 16, 18, 20}, 14},
                                       {{1, 6, 9, 11, 14, 15, 17, 25, 27}, 8},
                                       {{2, 13}, 14},
                                       {{2, 9, 13}, 10},
                                       {{7, 16}, 8},
                                       {{12, 19, 22}, 14},
                                       {{3, 10}, 8},
                                       {{8, 29, 32}, 1}};
    const std::vector<KitRule> national = {{{101, 106, 109, 114, 115, 117}, 108},
                                           {{102, 109, 111, 113, 120}, 114},
                                           {{104, 110, 118}, 114},
                                           {{105, 108, 116}, 114},
                                           {{112, 119}, 114}};
    // Returns the kit the opponent ends up wearing. The rules do not stop at the first hit: each
    // one sees the kit left by those before it, so their order matters. For 29 against 29 the
    // same-kit step gives 8, and the last club rule, which holds both 8 and 29, turns that into 1.
    auto decide = [](int mine, int theirs, const std::vector<KitRule>& rules, int plain,
                     int plainAlt) {
        // The plain kit replaces an identical one, unless the plain kit is what both wear: club
        // kits 8 and 8 give 14.
        if (mine == theirs) theirs = mine == plain ? plainAlt : plain;
        for (const KitRule& rule : rules)
            if (rule.both.contains(mine) && rule.both.contains(theirs)) theirs = rule.then;
        return theirs;
    };
    // Two kits that look alike (one family) must never both be on the pitch.
    for (auto [mine, mineFamily] : family)
        for (auto [theirs, theirFamily] : family) {
            bool nationalKits = mine > 100;
            // Clubs do not meet national teams, so mixed pairs are left out and each side of the
            // table is judged by its own rules and plain kits.
            if (nationalKits != (theirs > 100)) continue;
            int worn = nationalKits ? decide(mine, theirs, national, 108, 114)
                                    : decide(mine, theirs, club, 8, 14);
            p.need(family[worn] != mineFamily, "kit {} against {} leaves {} on both sides", mine,
                   theirs, mineFamily);
        }
}

// ---- items and the shop

void shoes(Problems& p) {
    const auto& list = ShoesConfProxy::instance().itemList();
    p.need(!list.empty(), "no shoes on sale");
    std::set<std::string_view> used;
    for (const ShoesVO* s : list) {
        // Shoes and boosts share one range of item ids, split at kFirstBoostId: shoes lie below it
        // and boosts start at it.
        p.need(s->id > 0 && s->id < ItemVO::kFirstBoostId, "shoes id {}", s->id);
        p.need(s->useType == 0 && s->totalRounds > 0, "shoes {} use type or rounds", s->id);
        p.need(s->coins > 0 || s->gems > 0, "shoes {} has no price", s->id);
        p.need(!s->buffName().empty(), "shoes {} sets no flag", s->id);
        p.need(s->productID.empty() || s->productID.starts_with(kInappPrefix),
               "shoes {} product id {}", s->id, s->productID);
        // Each row of buffOrder pairs a name with a pointer to a member flag, so the set gathers
        // every flag that some pair of shoes turns on.
        for (const auto& [name, flag] : ShoesVO::buffOrder())
            if (s->*flag) used.insert(name);
        needUiText(p, "buff_" + std::string(s->buffName()), true);
    }
    // The equality works both ways: an ordinary flag must be used by some shoes, and the one named
    // by kUnsettableFlag must be used by none.
    for (const auto& [name, flag] : ShoesVO::buffOrder())
        p.need(used.contains(name) == (name != ShoesVO::kUnsettableFlag), "flag {} is never used",
               name);
    // Gift (6), daily default (1) and stand-in (15), and the pack's three pairs.
    const std::map<int, std::string_view> named = {
        {1, ""}, {6, ""}, {15, ""}, {12, "defenceBoost"}, {16, "attackBoost"}, {17, "superPower"}};
    for (auto [id, buff] : named) {
        const ShoesVO* s = ShoesConfProxy::instance().getItemVOByID(id);
        if (!p.need(s && s->enabled && s->totalRounds > 0, "shoes {} must be on sale", id))
            continue;
        // An empty name in the table above means that any flag will do; the pack's shoes must
        // carry exactly the flag given.
        p.need(buff.empty() || s->buffName() == buff, "shoes {} must be {}", id, buff);
    }
}

void boosts(Problems& p) {
    const auto& list = BoostConfProxy::instance().itemList();
    std::map<int, bool> agentsBySlot;
    bool agent = false, coach = false;
    for (const BoostVO& b : list) {
        p.need(b.id >= ItemVO::kFirstBoostId && b.useType != 0 && b.totalRounds > 0,
               "boost {} id, use type or rounds", b.id);
        p.need(b.coins > 0 || b.gems > 0, "boost {} has no price", b.id);
        // The first boost of a use type decides whether that slot is for agents or coaches, and
        // each later one must agree. Mixing them would put two different effects into one slot.
        auto [slot, added] = agentsBySlot.try_emplace(b.useType, b.isBoostCoin());
        p.need(slot->second == b.isBoostCoin(), "use type {} mixes agents and coaches", b.useType);
        // A boost that is not for coins counts as a coach, so it must add experience or it would
        // do nothing for its price.
        p.need(b.isBoostCoin() || b.expBoost > 0.0f, "coach {} gives no experience", b.id);
        agent = agent || b.isBoostCoin();
        coach = coach || !b.isBoostCoin();
        needUiText(p, b.textKey(), false);
        p.need(b.icon() ==
                   (b.isBoostCoin() ? "items/coinBoost" : "items/expBoost") + std::to_string(b.id),
               "boost {} picture", b.id);
    }
    p.need(agent && coach, "needs an agent and a coach");
    for (int id : {200, 202}) {
        // The cast gives null for an id that is absent as well as for an item of another kind, so
        // the check below covers both.
        const auto* b = dynamic_cast<const BoostVO*>(ItemConfProxy::instance().getItemVOByID(id));
        p.need(b && !b->isBoostCoin() && b->totalRounds > 0, "coach {} must exist", id);
    }
}

void moneyAndStore(Problems& p) {
    for (const CoinItemVO& c : CoinsItemProxy::instance().itemList()) {
        // A pack may beat the exchange rate but not fall short of it: at a rate of, say, 100 coins
        // a gem, a pack for 5 gems must hold at least 500.
        p.need(c.num > 0 && c.costGems > 0 &&
                   static_cast<float>(c.num) >= GameConfig::coinsPerGem * c.costGems,
               "coin pack {} gives {} for {} gems", c.id, c.num, c.costGems);
        p.need(c.icon() == "shop/coin/" + std::to_string(c.id), "coin pack {} picture", c.id);
    }
    p.need(!CoinsItemProxy::instance().itemList().empty(), "no coin packs");
    // Filled by gem packs, other items and item packs in turn, so a product id must be unique
    // across all three tables and not just within its own.
    std::set<std::string> products;
    for (const GemsItemVO& g : GemsItemProxy::instance().itemList()) {
        p.need(g.num > 0, "gem pack {} is empty", g.productID);
        p.need(g.productID.size() > kInappPrefix.size() && g.productID.starts_with(kInappPrefix),
               "gem pack product id {}", g.productID);
        p.need(products.insert(g.productID).second, "product id {} twice", g.productID);
    }
    for (const OtherItemVO& o : OtherItemConProxy::instance().itemList()) {
        p.need(o.id != 0 && !o.icon().empty(), "other item {} sets no flag", o.id);
        // A price in coins or gems is allowed for the fast energy item and for celebrations; any
        // other item must have both prices at 0.
        p.need((o.coins == 0 && o.gems == 0) || o.energyRecoverFast || o.cele1,
               "other item {} may not be sold for coins or gems", o.id);
        p.need(o.productID.size() > kInappPrefix.size() && products.insert(o.productID).second,
               "other item {} product id {}", o.id, o.productID);
        if (o.cele1) needUiText(p, "cele" + std::to_string(o.id), false);  // each move's name
    }
    for (const PackItemVO& pack : PackItemConProxy::instance().itemList())
        p.need(
            pack.productID.size() > kInappPrefix.size() && products.insert(pack.productID).second,
            "pack product id {}", pack.productID);
    p.need(!PackItemConProxy::instance().itemList().empty(), "no pack");
    for (const char* key : {"buff_noAds", "buff_noEnergyLimit"}) needUiText(p, key, true);
    for (const char* key : {"gems", "wc_pack", "energyRevFastTitle", "energyRevFast", "celeDesc"})
        needUiText(p, key, false);
    needUiText(p, "coinsadd_", false);
    for (const std::string& code : kOffered) {
        // A language's id is its position in LANG_ARR, so the distance from the start is what
        // CURRENT_LANG takes. The text is fetched afterwards and has to show the amount passed in,
        // which fails if a translation lost its placeholder.
        LM::CURRENT_LANG(static_cast<int>(
            std::find(LM::LANG_ARR.begin(), LM::LANG_ARR.end(), code) - LM::LANG_ARR.begin()));
        p.need(LM::getText("coinsadd_", 500).find("500") != std::string::npos,
               "coinsadd_ ({}) does not show the amount", code);
    }
}

// ---- texts

void commentary(Problems& p) {
    const std::set<std::string> allowed = {"#0#", "#1#", "#p#"};
    // What each category names (teams, player) must not depend on the language.
    std::vector<std::set<std::string>> named(MatchLangConfProxy::kCategoryCount);
    for (size_t lang = 0; lang < LM::LANG_ARR.size(); ++lang) {
        LM::CURRENT_LANG(static_cast<int>(lang));
        // Comes after the language switch so that the lines examined below belong to the language
        // named in the messages.
        MatchLangConfProxy::instance().setSource();
        const auto& all = MatchLangConfProxy::instance().allLangs();
        for (int type = 0; type < MatchLangConfProxy::kCategoryCount; ++type) {
            // The set drops repeats, so comparing its size with the list's size shows whether a
            // category holds the same line twice.
            std::set<std::string> lines(all[type].begin(), all[type].end());
            p.need(lines.size() >= 6 && lines.size() == all[type].size(),
                   "commentary {}/{} has {} distinct lines", LM::LANG_ARR[lang],
                   MatchLangConfProxy::kElements[type], lines.size());
            std::set<std::string> used;
            // Marks are pooled over a whole category, so single lines may differ between languages
            // as long as the category as a whole names the same things.
            for (const std::string& line : lines) used.merge(placeholders(line));
            // The first code in LANG_ARR sets the reference, which the comparison below then meets
            // trivially for that language.
            if (lang == 0) named[type] = used;
            p.need(used == named[type], "commentary {}/{} names other things than in {}",
                   LM::LANG_ARR[lang], MatchLangConfProxy::kElements[type], LM::LANG_ARR[0]);
            // Each mark has two # signs, so a line with #0# and #1# must contain exactly four. A
            // stray sign breaks the count, and so does using one mark twice: #0# and #0# again
            // gives four signs but one distinct mark.
            for (const std::string& line : lines)
                p.need(within(placeholders(line), allowed) &&
                           std::count(line.begin(), line.end(), '#') ==
                               2 * static_cast<long>(placeholders(line).size()),
                       "commentary {}: {:?}", LM::LANG_ARR[lang], line);
        }
    }
}

void news(Problems& p) {
    const std::set<std::string> allowed = {"#g#",  "#ag#",  "#tg0#", "#tg1#", "#a#", "#ao#",
                                           "#0#",  "#1#",   "#p#",   "#age#", "#r#", "#cw#",
                                           "#cg#", "#ucw#", "#ucg#", "#cd#",  "#o#"};
    // News 1 must make sense before a match has been played, so it may use none of these figures.
    const std::set<std::string> beforeAnyMatch = {"#g#", "#ag#", "#tg0#", "#tg1#",
                                                  "#a#", "#ao#", "#1#"};
    std::vector<int> ids;
    for (int id = 1; id <= 29; ++id) ids.push_back(id);
    // Ids 1 to 29 make 29 items, and 100 to 125 without 121 make 25 more, 54 in all. The vectors
    // are compared whole, so the rules must list their ids in this ascending order too.
    for (int id = 100; id <= 125; ++id)
        if (id != 121) ids.push_back(id);
    p.need(NewsLangConfig::allIDs() == ids, "the news rules and the 54 items disagree");
    // Raw texts: a fact sheet whose placeholders are themselves, so nothing is replaced.
    std::map<int, std::set<std::string>> english;
    for (size_t lang = 0; lang < LM::LANG_ARR.size(); ++lang) {
        LM::CURRENT_LANG(static_cast<int>(lang));
        // Reads the table directly rather than through the news loader, so the marks are seen as
        // written, before any fact replaces them.
        std::optional<std::string> table = Resources::current().text(
            NewsLangConfig::kResourcePrefix + std::string(LM::LANG_ARR[lang]));
        auto root = table ? XMLParser().Parse(*table) : std::nullopt;
        if (!p.need(root.has_value(), "news_{} is not readable", LM::LANG_ARR[lang])) continue;
        for (int id : ids) {
            // The path alternates an element's name with its position among elements of that name
            // and ends at the text, so this takes the first lang element with the given number.
            auto text = root->GetValue("News>0>lang" + std::to_string(id) + ">0>_text");
            if (!p.need(text && !text->empty(), "news {} missing in {}", id, LM::LANG_ARR[lang]))
                continue;
            std::set<std::string> found = placeholders(std::string(*text));
            p.need(within(found, allowed), "news {} ({}) placeholders", id, LM::LANG_ARR[lang]);
            std::set<std::string> early;
            // Both inputs are sorted sets, as set_intersection requires; the result is whatever
            // forbidden figures the text uses.
            std::set_intersection(found.begin(), found.end(), beforeAnyMatch.begin(),
                                  beforeAnyMatch.end(), std::inserter(early, early.end()));
            p.need(id != 1 || early.empty(), "news 1 ({}) uses match figures", LM::LANG_ARR[lang]);
            // The first language in which an item is found sets its marks, and every later one
            // must match them as a set: order and repeats may differ.
            auto [it, added] = english.try_emplace(id, found);
            p.need(added || it->second == found, "news {} ({}) placeholders differ", id,
                   LM::LANG_ARR[lang]);
        }
    }
}

void mails(Problems& p) {
    // A title may use fewer kinds of mark than a body, so the two halves of each mail are checked
    // against separate lists.
    const std::set<std::string> title = {"#t#", "#c#", "#i#"};
    const std::set<std::string> body = {"#t#",   "#c#",     "#i#",      "#p#",
                                        "#cup#", "#order#", "#nation#", "#level#"};
    const std::vector<std::string> types = {"CLUB_HALF_CHAMPION",
                                            "CLUB_OWN_SCORER",
                                            "CLUB_HAT_TRICK",
                                            "CLUB_WIN_3",
                                            "CLUB_WIN_5",
                                            "CLUB_WIN_10",
                                            "CLUB_LOSE_3",
                                            "CLUB_LOSE_5",
                                            "CLUB_POOR_PERFORMENCE",
                                            "CLUB_GOOD_PERFORMENCE",
                                            "CLUB_GREAT_PERFORMENCE",
                                            "CLUB_AMAZING_PERFORMENCE",
                                            "CLUB_PERFECT_PERFORMENCE",
                                            "FREE_SHOES",
                                            "FREE_GEMS",
                                            "REVIEW",
                                            "CLUB_STAR_MAN_5",
                                            "CLUB_STAR_MAN_10",
                                            "CLUB_STAR_MAN_20",
                                            "BEST_PLAYER",
                                            "CUP_CHAMPION_LEAGUE",
                                            "CUP_CHAMPION_NATION",
                                            "CUP_END_NATION",
                                            "CUP_END_LEAGUE",
                                            "JOIN_NATIONAL_TEAM",
                                            "JOIN_WC_CONDITION",
                                            "CLUB_NEW_JOIN",
                                            "ITEM_EXPIRE",
                                            "FREE_ENERGY",
                                            "SET_EXPECT_TEAM"};
    std::optional<std::string> text = Resources::current().text(MailConfProxy::kResource);
    auto root = text ? XMLParser().Parse(*text) : std::nullopt;
    // Null when the file is missing, does not parse or has no mail rows, so one check covers all
    // three.
    const XMLNodeList* rows = root ? root->GetNodeList("Mails>0>mail") : nullptr;
    if (!p.need(rows != nullptr, "mails is not readable")) return;
    std::map<std::string, const XMLNode*> byType;
    // The map points at rows inside the parsed tree, which stays alive until the function ends. A
    // row without a type is stored under an empty name and shows up in the count below.
    for (const XMLNode& row : *rows)
        p.need(byType.emplace(row.GetValue("type>0>_text").value_or(""), &row).second,
               "mail type {} twice", row.GetValue("type>0>_text").value_or(""));
    // Equal counts, with every listed type found in the loop that follows, mean the table holds
    // these types and no others.
    p.need(byType.size() == types.size(), "{} mail types, not {}", byType.size(), types.size());
    for (const std::string& type : types) {
        auto row = byType.find(type);
        if (!p.need(row != byType.end(), "mail {} is missing", type)) continue;
        std::optional<std::set<std::string>> first;
        for (const std::string& code : allCodes()) {
            auto value = row->second->GetValue(code + ">0>_text");
            std::string v(value.value_or(""));
            size_t bar = v.find('|');
            if (!p.need(bar != std::string::npos && bar > 0 && bar + 1 < v.size() &&
                            v.find('|', bar + 1) == std::string::npos,
                        "mail {} ({}) needs one title|body bar", type, code))
                continue;
            p.need(within(placeholders(v.substr(0, bar)), title), "mail {} ({}) title", type, code);
            p.need(within(placeholders(v.substr(bar + 1)), body), "mail {} ({}) body", type, code);
            // The first language whose text has a valid bar becomes the reference. Marks are
            // compared over title and body together, so a translation may move one from the body
            // to the title if the title allows it.
            if (!first) first = placeholders(v);
            p.need(*first == placeholders(v), "mail {} ({}) placeholders differ", type, code);
        }
    }
}

void textsThroughTheLoaders(Problems& p) {
    // What the game shows: every language's loaders answer every lookup with a real text.
    for (const std::string& code : kOffered) {
        LM::CURRENT_LANG(static_cast<int>(
            std::find(LM::LANG_ARR.begin(), LM::LANG_ARR.end(), code) - LM::LANG_ARR.begin()));
        // The loaders are reset after the switch, so the lookups that follow build their texts in
        // the new language instead of reusing those of the previous one.
        MailConfProxy::instance().reset();
        NewsLangConfig::instance().reset();
        for (const auto& [type, vo] : MailConfProxy::instance().table())
            p.need(!MailConfProxy::instance().getMailTitleByType(type, 6, 10, 1).empty(),
                   "mail {} ({}) has no title", type, code);
        NewsFacts facts;
        // Id 6 is one of the clubs that namedIds insists on, so the news has a real club to name.
        facts.myTeam = 6;
        p.need(NewsLangConfig::instance().getStrByID(1, facts).has_value(), "news 1 ({})", code);
        for (const ShoesVO* s : ShoesConfProxy::instance().itemList())
            p.need(!s->name().empty() && !s->desc().empty(), "shoes {} ({}) text", s->id, code);
        for (const OtherItemVO& o : OtherItemConProxy::instance().itemList())
            p.need(!o.name().empty() && !o.desc().empty(), "other item {} ({}) text", o.id, code);
        for (const BoostVO& b : BoostConfProxy::instance().itemList())
            p.need(b.name().find("UD-") != 0, "boost {} ({}) name", b.id, code);
    }
}

void uiTextsInEveryLanguage(Problems& p) {
    static const std::regex kIndexed("#[0-9]+");
    auto indexed = [](const std::string& text) {
        // Repeats count here, unlike in the named marks of mails and news: a numbered placeholder
        // must appear as often in each language as in English.
        std::multiset<std::string> found;
        for (std::sregex_iterator it(text.begin(), text.end(), kIndexed), end; it != end; ++it)
            found.insert(it->str());
        return found;
    };
    auto entries = LangTable::load();
    if (!p.need(entries.has_value(), "lang/lang is not readable")) return;
    std::set<std::string> keys;
    for (const LangEntry& entry : *entries) {
        p.need(keys.insert(entry.key).second, "text {} twice", entry.key);
        auto english = entry.texts.find("en");
        // English is the reference for the placeholders, so an entry without it is reported and
        // its other languages are not compared.
        if (!p.need(english != entry.texts.end(), "text {} has no en", entry.key)) continue;
        for (const std::string& code : kOffered) {
            auto text = entry.texts.find(code);
            if (!p.need(text != entry.texts.end() && !text->second.empty(),
                        "text {} is empty or missing in {}", entry.key, code))
                continue;
            // The configuration reader keeps entities as written, so texts use none.
            p.need(text->second.find('&') == std::string::npos, "text {} ({}) has an entity",
                   entry.key, code);
            p.need(indexed(text->second) == indexed(english->second),
                   "text {} ({}) placeholders differ from en", entry.key, code);
        }
    }
    // Texts asked for by fixed keys; the loop above only inspects entries that exist and would not
    // notice an absent one.
    for (const char* required : {"lang1", "lang2", "lang3", "lang4", "lang5", "oneDay", "ok",
                                 "cancel", "quitGame", "loading"})
        p.need(keys.contains(required), "text {} is missing", required);
}

void languagesNamedInTheirOwnWords(Problems& p) {
    const char* names[] = {"English", "中文", "Español", "Português", "Italiano"};
    for (int id = LM::kFirstOffered; id <= LM::kLastOffered; ++id) {
        LM::CURRENT_LANG(id);
        // Every language is asked for all five names, not just its own, because a list of
        // languages shows each in its own words whichever one is current.
        for (int named = 1; named <= 5; ++named)
            p.need(LM::getText("lang" + std::to_string(named)) == names[named - 1],
                   "lang{} in {} is not {}", named, LM::currentLangName(), names[named - 1]);
    }
}

void languageIcons(Problems& p) {
    for (std::string_view icon : LANG_ICONS) {
        auto svg = Resources::current().read(std::string(icon), {".svg", ".png"});
        // The optional is tested before it is dereferenced, so an absent picture and one without
        // an <svg tag give the same message.
        p.need(svg && svg->find("<svg") != std::string::npos, "no picture {}", icon);
    }
}

// The game's own XML reader forgives a missing closing tag and quietly nests what follows, so a
// slip in a hand edit or a merge would only show as missing texts: a strict reader checks every
// shipped XML file instead.
void xmlWellFormed(Problems& p) {
    const std::filesystem::path assets = std::filesystem::path(BRV_SOURCE_DIR) / "assets";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".xml") continue;
        ++files;
        pugi::xml_document doc;
        // pugixml reports a fault through its result instead of throwing, so one broken file does
        // not keep the others from being checked; the offset leads to the spot.
        pugi::xml_parse_result read = doc.load_file(entry.path().c_str());
        p.need(static_cast<bool>(read), "{}: {} at byte {}",
               entry.path().lexically_relative(assets).string(), read.description(), read.offset);
    }
    // Without this a wrong folder, or one with no XML in it, would pass with nothing checked.
    p.need(files > 0, "no XML files under {}", assets.string());
}

// Each entry of the text table is one key with one text per language, in a fixed order; a merge
// that drops a separator leaves two keys, or a second set of texts, in one entry, and the reader
// then shows the wrong words under the surviving key.
void textEntriesWhole(Problems& p) {
    const std::filesystem::path file =
        std::filesystem::path(BRV_SOURCE_DIR) / "assets" / "lang" / "lang.xml";
    pugi::xml_document doc;
    if (!p.need(static_cast<bool>(doc.load_file(file.c_str())), "lang.xml does not read")) return;
    const std::vector<std::string> order = {"id", "en", "cn", "es", "pt", "it"};
    int entries = 0;
    for (pugi::xml_node entry : doc.document_element().children("lang")) {
        // The running number identifies an entry in the message even when its id is the part that
        // was lost.
        ++entries;
        std::vector<std::string> tags;
        for (pugi::xml_node child : entry.children()) tags.emplace_back(child.name());
        // The whole list of tags is compared, so a missing, extra, doubled or misplaced part
        // fails. Two entries merged into one would show twelve parts instead of six.
        p.need(tags == order, "text entry {} ({}) holds {} parts, not one key and five texts",
               entries, entry.child_value("id"), tags.size());
    }
    p.need(entries > 0, "no text entries");
}

const std::vector<Rule>& rules() {
    // A check runs only if it has a row here, so a new rule needs its function above and its line
    // in this list. The rows hold just names and functions, which means that listing them reads no
    // table.
    static const std::vector<Rule> kRules = {
        {"LeagueShapes", leagueShapes},
        {"PromotionLinks", promotionLinks},
        {"ClubsFillTheirLeagues", clubsFillTheirLeagues},
        {"EveryTeam", everyTeam},
        {"LevelsClimb", levelsClimb},
        {"NationsAndNationalTeams", nationsAndNationalTeams},
        {"NamedIds", namedIds},
        {"WorldCup2018", worldCup2018},
        {"FixtureTables", fixtureTables},
        {"CupFormatsAndCalendars", cupFormatsAndCalendars},
        {"NamedCups", namedCups},
        {"NationalCupEntrants", nationalCupEntrants},
        {"ClubCupQualification", clubCupQualification},
        {"AbilityBands", abilityBands},
        {"KitsAndClashes", kitsAndClashes},
        {"Shoes", shoes},
        {"Boosts", boosts},
        {"MoneyAndStore", moneyAndStore},
        {"Commentary", commentary},
        {"News", news},
        {"Mails", mails},
        {"TextsThroughTheLoaders", textsThroughTheLoaders},
        {"UiTextsInEveryLanguage", uiTextsInEveryLanguage},
        {"LanguagesNamedInTheirOwnWords", languagesNamedInTheirOwnWords},
        {"LanguageIcons", languageIcons},
        {"XmlWellFormed", xmlWellFormed},
        {"TextEntriesWhole", textEntriesWhole},
    };
    return kRules;
}

// GoogleTest finds this by argument type, so it has to stay in the namespace of Rule. It makes a
// failing parameter print as its name instead of raw bytes.
void PrintTo(const Rule& rule, std::ostream* os) { *os << rule.name; }

class ShippedContent : public testing::TestWithParam<Rule> {};

TEST_P(ShippedContent, Holds) {
    // Each rule starts with an empty list, and its findings are joined into a single failure, one
    // line apiece after their number.
    Problems problems;
    GetParam().check(problems);
    std::string all;
    for (const std::string& line : problems.list) all += "\n  " + line;
    EXPECT_TRUE(problems.list.empty()) << problems.list.size() << " problems:" << all;
}

// The generator uses the rule's name as the suffix, so a single rule can be picked with a test
// filter, for example Rules/ShippedContent.Holds/Shoes.
INSTANTIATE_TEST_SUITE_P(Rules, ShippedContent, testing::ValuesIn(rules()),
                         [](const testing::TestParamInfo<Rule>& info) { return info.param.name; });

}  // namespace
}  // namespace brv
