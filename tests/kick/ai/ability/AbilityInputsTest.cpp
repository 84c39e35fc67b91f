/*
 * Checks that AbilityInputs::read() gathers its values from shared state: the career, the running
 * match's score, the LeagueSession encounter and GameSession::mode. The first test puts all of
 * these in place before it reads, then passes the result to InitKeeperAbility to see its effect.
 * Without a running match, league mode alone yields the fixed values.
 */
#include <gtest/gtest.h>

#include "career/session/LeagueSession.hpp"
#include "career/support/SmallWorld.hpp"
#include "kick/ai/ability/AbilityInputs.hpp"
#include "kick/ai/ability/InitKeeperAbility.hpp"
#include "kick/session/GameSession.hpp"
#include "match/simulator/MatchObject.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv::test {
namespace {

// A league kick in round 5 of season 4 of the small world's top league (difficulty 3), the
// user's club 1 against club 8 (ability 82), leading 2:0.
TEST(AbilityInputs, ALeagueKickReadsTheOpponentTheScoreAndTheCareer) {
    // The user plays once as team1 and once as team2: a lead or an opponent read from a fixed side
    // would fail one of the passes.
    for (bool mineFirst : {true, false}) {
        SCOPED_TRACE(mineFirst);
        SmallWorld world;
        world.career->season = 4;
        world.career->round = 5;
        EncounterVO evo;
        evo.team1 = mineFirst ? 1 : 8;
        evo.team2 = mineFirst ? 8 : 1;
        evo.leagueIndex = "12_1";
        auto* sim = createMatchObject()->getComponent<MatchSimulator>();
        sim->startMatch(evo.team1, evo.team2, 1, evo);
        (mineFirst ? sim->result.team1Goals : sim->result.team2Goals) = 2;
        LeagueSession::instance().setEvo(evo);
        GameSession::mode = GameMode::LEAGUE;

        const AbilityInputs in = AbilityInputs::read();
        EXPECT_TRUE(in.careerKick);
        EXPECT_NEAR(in.A, 0.82f, 1e-5f);
        ASSERT_TRUE(in.lead.has_value());
        EXPECT_EQ(*in.lead, 2);
        EXPECT_EQ(in.season, 4);
        EXPECT_EQ(in.round, 5);
        EXPECT_EQ(in.difficulty, 3);
        EXPECT_TRUE(in.leagueEncounter);
        EXPECT_FLOAT_EQ(InitKeeperAbility::scoreFactor(in), 0.75f);
    }
}

// GameSession::mode is static and outlives a test, so it is set again here.
TEST(AbilityInputs, ALeagueKickWithoutARunningMatchFallsBackToTheFixedValues) {
    GameSession::mode = GameMode::LEAGUE;
    const AbilityInputs in = AbilityInputs::read();
    EXPECT_FALSE(in.careerKick);
    EXPECT_FLOAT_EQ(InitKeeperAbility::maxRunSpd(in), 3.4f);
}

}  // namespace
}  // namespace brv::test
