// The outcome of computer chances, measured over many seeded draws against the odds the
// difficulty of the player's league gives.
#include <string>

#include "data/tables/league/LeagueConfProxy.hpp"
#include "match/MatchFixture.hpp"
#include "match/events/MatchEventManager.hpp"

namespace brv::test {
namespace {

constexpr int kDraws = 20000;
constexpr double kTolerance = 0.015;  // about four standard deviations at this many draws

struct OddsCase {
    int difficulty;
    KickType kind;
    int misses;
    double goalShare;  // 1 - m, m being the no-goal threshold
};

// A chance of club 8 against the player's club 1 at home.
MatchEventVO opponentChance(KickType kind, bool extraTime) {
    MatchEventVO vo;
    vo.homeTeam = 1;
    vo.awayTeam = 8;
    vo.myTeam = 1;
    vo.attackTeam = 8;
    vo.isFirstHalf = !extraTime;
    vo.isExtraTime = extraTime;
    vo.action = kind;
    return vo;
}

class ComputerChanceOdds : public testing::TestWithParam<OddsCase> {};

// Club 1 (ability 89) defends against club 8 (82) in its league; the career has no recent
// form. With the player's misses at the difficulty's allowance plus one (the attempt total of 4
// allows one), m = p x r with p = 89 / 171 x 1.2 (0.2 x 1.2 for a penalty).
TEST_P(ComputerChanceOdds, GoalShareFollowsTheDifficulty) {
    const OddsCase c = GetParam();
    SmallWorld world(smallLeague("12_1", c.difficulty, "12_1", "12_2", 0, 2) +
                     smallLeague("12_2", 1, "12_1", "12_2", 2, 0));
    world.career->season = 4;
    world.career->round = 5;
    Random::seed(99);
    GameObject* match = createMatchObject();
    auto* sim = match->getComponent<MatchSimulator>();
    EncounterVO evo;
    evo.team1 = 1;
    evo.team2 = 8;
    evo.leagueIndex = "12_1";
    sim->startMatch(1, 8, 1, evo);
    sim->eventManager().totalPlayerTriggerNum = 4;
    sim->result.playerMiss = c.misses;
    MatchEventVO vo = opponentChance(c.kind, false);
    int goals = 0;
    for (int i = 0; i < kDraws; ++i) goals += sim->calIsGoal(vo);
    EXPECT_NEAR(static_cast<double>(goals) / kDraws, c.goalShare, kTolerance);
}

constexpr double kP = 89.0 / 171.0 * 1.2;
INSTANTIATE_TEST_SUITE_P(
    ByDifficulty, ComputerChanceOdds,
    testing::Values(OddsCase{1, KickType::NORMAL, 2, 1 - kP * 0.95},
                    OddsCase{2, KickType::NORMAL, 2, 1 - kP * 0.8},
                    OddsCase{3, KickType::NORMAL, 2, 1 - kP * 0.7},
                    OddsCase{3, KickType::NORMAL, 3, 1 - kP * 0.65},
                    OddsCase{2, KickType::PENALTY, 2, 1 - 0.24 * 0.8},
                    // Before the player's first failure a weaker opponent cannot score.
                    OddsCase{3, KickType::NORMAL, 0, 0.0}));

class ComputerChance : public MatchFixture {};

TEST_F(ComputerChance, EveryComputerChanceOfExtraTimeScores) {
    start(league(1, 8), 1, 5);
    sim->startExtraMatch();
    MatchEventVO vo = opponentChance(KickType::NORMAL, true);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(sim->calIsGoal(vo));
    vo.playerTrigger = true;
    vo.attackTeam = 1;
    EXPECT_FALSE(sim->calIsGoal(vo)) << "the player's own moments are played, not drawn";
}

TEST_F(ComputerChance, CupOpponentsPlayStrongerButNeverAbove99) {
    EncounterVO cup;
    cup.team1 = 1;
    cup.team2 = 2;
    cup.cupID = 3;
    start(cup, 1, 5);
    EXPECT_FLOAT_EQ(sim->getAttack(2), 99.0f) << "1.2 x 88 is capped";
    EXPECT_FLOAT_EQ(sim->getDefence(1), 89.0f);
    sim->startMatch(16, 1, 1, cup);
    EXPECT_FLOAT_EQ(sim->getAttack(16), 1.2f * 74.0f);
}

}  // namespace
}  // namespace brv::test
