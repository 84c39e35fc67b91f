/*
 * Turns the season and week of the current career, and often the league's difficulty, into limits,
 * counts and odds for the player's match. Most answers test the early weeks of season 1 first and
 * return fixed, mild values; only later weeks reach the difficulty or a random draw. The branches
 * are ordered, so an earlier test takes the weeks a later one would also match. Without a career
 * the date reads as season 1, week 1, which gives the mildest answers.
 */
#include "career/league/DifficultyUtil.hpp"

#include <algorithm>
#include <array>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"

namespace brv {

namespace {
// The callback empties both wired facts, since a function left from earlier wiring would go on
// answering; wired() reads an empty one as false.
const bool registered = GlobalState::add("DifficultyUtil", [] {
    DifficultyUtil::extraTeammate = nullptr;
    DifficultyUtil::kickSceneInLeagueMode = nullptr;
});

constexpr int kCupDifficulty = 3;

struct Moment {
    int s = 1;  // season
    int r = 1;  // league week
};

Moment now() {
    auto career = CookieForLeague::currentLeagueData();
    return career ? Moment{career->season, career->round} : Moment{};
}

bool chance(float p) { return Random::value() <= p; }
bool wired(const std::function<bool()>& fact) { return fact && fact(); }
}  // namespace

// The session is asked before the career because the match being played outweighs the league: a
// cup or event match counts as 3 even for a club in a league of difficulty 1. With no career, or a
// league the table lacks, the answer is 1.
int DifficultyUtil::LeagueDifficulty() {
    if (LeagueSession::hasInstance()) {
        const auto& evo = LeagueSession::instance().evo();
        if (evo && !evo->isLeague()) return kCupDifficulty;
    }
    auto career = CookieForLeague::currentLeagueData();
    if (!career) return 1;
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(career->myLeagueIndex);
    return league ? league->difficulty : 1;
}

// The bounds tighten by season as well as week. Season 2 allows 3 goals in weeks 11 to 25 and 4
// after that, while season 3 goes from 2 in week 10 straight to 4 in week 11.
int DifficultyUtil::getEnemeyMaxGoals() {
    auto [s, r] = now();
    if (s == 1 && r < 2) return 0;
    if (s <= 3 && r < 4) return 1;
    if (s <= 3 && r <= 10) return 2;
    if (s <= 2 && r <= 25) return 3;
    return 4;
}

int DifficultyUtil::getEnemeyMaxMoreGoals() {
    auto [s, r] = now();
    if (s == 1 && r < 4) return 0;
    if (s == 1 && r < 7) return 1;
    if (s == 1 && r <= 20) return 2;
    if (s == 2 && r < 4) return 2;
    return LeagueDifficulty() >= 3 ? 4 : 3;
}

float DifficultyUtil::bigBallSlow() {
    // A factor of 1 means no slowing. It is the answer outside league mode and after season 1, so
    // the week steps below matter only in the first season.
    if (!CookieForLeague::currentLeagueData() || !wired(kickSceneInLeagueMode)) return 1.0f;
    auto [s, r] = now();
    if (s != 1) return 1.0f;
    if (r < 6) return 0.7f;
    if (r < 9) return 0.8f;
    if (r < 16) return 0.9f;
    return 1.0f;
}

int DifficultyUtil::getPassFriendNum() {
    if (wired(extraTeammate)) return 2;
    auto [s, r] = now();
    // The extra teammate is tested first, so it gives 2 even in these opening weeks, where the
    // draw is otherwise skipped.
    if (s == 1 && r < 5) return 1;
    return chance(0.3f) ? 2 : 1;
}

int DifficultyUtil::getPassDefenderNum() {
    auto [s, r] = now();
    if (s == 1 && r < 2) return 1;
    if (s == 1 && r < 4) return 2;
    const int d = LeagueDifficulty();
    // The lower bound follows the difficulty: 1 gives 2, 2 gives 3, and 3 or more gives 4.
    const int b = d < 2 ? 2 : d == 2 ? 3 : 4;
    return Random::between(b, b + 1);
}

bool DifficultyUtil::useWind() {
    auto [s, r] = now();
    return s > 1 || r > 10;
}

bool DifficultyUtil::ballDontMoveInPass() {
    auto [s, r] = now();
    if (s == 1 && r < 3) return true;
    return chance(LeagueDifficulty() <= 2 ? 0.5f : 0.35f);
}

int DifficultyUtil::getDribbleDefenderNum() {
    auto [s, r] = now();
    if (s == 1 && r < 9) return 1;
    const int d = LeagueDifficulty();
    if (d < 2) return Random::between(1, 2);
    if (d == 2) return Random::between(1, 3);
    return Random::between(2, 3);
}

int DifficultyUtil::getShootDefenderNum() {
    auto [s, r] = now();
    if (s == 1 && r < 3) return 1;
    if (s == 1 && r < 5) return 2;
    if (s == 1 && r <= 8) return Random::between(2, 3);
    return LeagueDifficulty() <= 2 ? Random::between(2, 4) : Random::between(3, 5);
}

bool DifficultyUtil::noFriendForShoot() {
    auto [s, r] = now();
    return s == 1 && r < 2;
}

int DifficultyUtil::getEaseShootTimes(int enemeyTeam) {
    auto [s, r] = now();
    if (s == 1 && r <= 10) return 1;
    auto career = CookieForLeague::currentLeagueData();
    auto team = TeamsConfigProxy::instance().getTeamVOByID(enemeyTeam);
    // Only one of the five best teams by abilityOrder whose initial league is the player's current
    // one brings the answer down to 0. An unknown team or a strong one from another league leaves
    // it at 1.
    const bool topOfMyLeague =
        career && team && team->abilityOrder <= 5 && team->initLeagueIndex == career->myLeagueIndex;
    return topOfMyLeague ? 0 : 1;
}

int DifficultyUtil::getCornorEnemeyNum() {
    auto [s, r] = now();
    if (s == 1 && r <= 12) return Random::between(2, 3);
    return LeagueDifficulty() <= 1 ? Random::between(3, 4) : Random::between(4, 5);
}

bool DifficultyUtil::onlyNormalShoot() {
    auto [s, r] = now();
    return s == 1 && r < 4;
}

float DifficultyUtil::getGoalRatioByPlayerMiss(int miss, int totalChance, const EncounterVO& evo) {
    // Misses below t cost nothing. t is the number of chances less 3, held within 1 to 4: with 6
    // chances t is 3, so 3 misses read the first column, 4 the second, and 5 or more the third.
    const int t = std::max(std::min(totalChance - 3, 4), 1);
    if (miss < t) return 1.0f;
    const int column = miss == t ? 0 : miss == t + 1 ? 1 : 2;
    using Row = std::array<float, 3>;
    // Cup and event matches share this row, whose last column is 0: from two misses past t on,
    // none of the opponent's goals stand.
    if (!evo.isLeague()) return Row{0.7f, 0.5f, 0.0f}[column];
    switch (LeagueDifficulty()) {
        case 1:
            return Row{1.0f, 0.95f, 0.9f}[column];
        case 2:
            return Row{0.9f, 0.8f, 0.75f}[column];
        default:
            break;
    }
    return LeagueDifficulty() >= 3 ? Row{0.8f, 0.7f, 0.65f}[column] : 1.0f;
}

}  // namespace brv
