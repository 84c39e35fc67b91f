/*
 * Settles both kits in LeagueClothesSession before a match. decide fills in whichever kit is still
 * undecided through ownKit, then passes both to resolveClash, which changes only the opponent's.
 * The clash rules are fixed tables, one for clubs and one for national teams, and applyRules walks
 * them in order.
 */
#include "career/session/NextMatchKits.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "career/session/LeagueClothesSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {
namespace {

// Kits that look alike: when both sides wear one of the set, the opponent changes to kit.
struct Lookalikes {
    std::initializer_list<int> set;
    int kit = 0;
};

// A kit that differs from almost everything, and the one used when that one is taken.
struct SameKit {
    int usual = 0;
    int whenUsualTaken = 0;
};

constexpr SameKit kClubSame{8, 14};
constexpr SameKit kNationalSame{108, 114};

const std::array<Lookalikes, 8>& clubRules() {
    static const std::array<Lookalikes, 8> rules{{
        {{3, 4, 10, 16, 18, 20}, 14},
        {{1, 6, 9, 11, 14, 15, 17, 25, 27}, 8},
        {{2, 13}, 14},
        {{2, 9, 13}, 10},
        {{7, 16}, 8},
        {{12, 19, 22}, 14},
        {{3, 10}, 8},
        {{8, 29, 32}, 1},
    }};
    return rules;
}

const std::array<Lookalikes, 5>& nationalRules() {
    static const std::array<Lookalikes, 5> rules{{
        {{101, 106, 109, 114, 115, 117}, 108},
        {{102, 109, 111, 113, 120}, 114},
        {{104, 110, 118}, 114},
        {{105, 108, 116}, 114},
        {{112, 119}, 114},
    }};
    return rules;
}

bool contains(std::initializer_list<int> set, int kit) {
    return std::find(set.begin(), set.end(), kit) != set.end();
}

template <class Rules>
int applyRules(const Rules& rules, SameKit same, int myKit, int enemeyKit) {
    // Equal kits are separated first, since the same kit need not appear in any rule. Both in 3
    // puts the opponent in 8; both in 8 puts it in 14, because the player already wears the usual
    // one.
    if (myKit == enemeyKit) enemeyKit = myKit == same.usual ? same.whenUsualTaken : same.usual;
    // There is no break, so a later rule sees the kit an earlier one gave. With the player in 10
    // and the opponent in 3, the first club rule gives 14, and the later rule for 3 and 10 no
    // longer applies.
    for (const Lookalikes& rule : rules)
        if (contains(rule.set, myKit) && contains(rule.set, enemeyKit)) enemeyKit = rule.kit;
    return enemeyKit;
}

}  // namespace

int NextMatchKits::resolveClash(bool national, int myKit, int enemeyKit) {
    return national ? applyRules(nationalRules(), kNationalSame, myKit, enemeyKit)
                    : applyRules(clubRules(), kClubSame, myKit, enemeyKit);
}

int NextMatchKits::ownKit(int team, bool applyCustomKit) {
    if (applyCustomKit) {
        const auto& career = CookieForLeague::currentLeagueData();
        // A custom kit of 0 or less counts as not set and falls through to the team's record.
        if (career && career->customTeamVO && career->customTeamVO->kit > 0)
            return career->customTeamVO->kit;
    }
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    return vo ? vo->kit : 0;
}

void NextMatchKits::decide(const EncounterVO& evo) {
    int mine = evo.myTeam();
    int other = evo.team1 == mine ? evo.team2 : evo.team1;
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(mine);
    // The player's side alone decides which rule table applies to both teams.
    bool national = vo && vo->isNationalTeam();
    // A value below 1 means undecided, so a picked kit is kept. The custom kit is considered only
    // for the player's side, and only when that is a club.
    if (LeagueClothesSession::myKit < 1) LeagueClothesSession::myKit = ownKit(mine, !national);
    if (LeagueClothesSession::enemeyKit < 1) LeagueClothesSession::enemeyKit = ownKit(other, false);
    // Both kits must be filled in by now, as the rules compare actual kit numbers.
    LeagueClothesSession::enemeyKit =
        resolveClash(national, LeagueClothesSession::myKit, LeagueClothesSession::enemeyKit);
}

}  // namespace brv
