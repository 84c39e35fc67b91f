/*
 * Pins the numbers that the keeper, defender and dribble formulas compute from an AbilityInputs.
 * Apart from the first test, which goes through read(), the inputs are filled by hand, so no world
 * or match is needed. Formulas without a random part are compared with a worked value; those with
 * one are seeded and checked against the ends of their range.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "kick/ai/ability/AbilityInputs.hpp"
#include "kick/ai/ability/InitDribblingAIAiblity.hpp"
#include "kick/ai/ability/InitEnemeyPlayerAbility.hpp"
#include "kick/ai/ability/InitKeeperAbility.hpp"
#include "kick/session/GameSession.hpp"

namespace brv::test {
namespace {

using Keeper = InitKeeperAbility;
using Defender = InitEnemeyPlayerAbility;
using Dribble = InitDribblingAIAiblity;

// A career kick against an opponent of ability a*100, in round r of season s.
AbilityInputs career(float a, int season, int round, int lead = 0) {
    // leagueEncounter, freeKick and corner keep their defaults, so a test that needs one sets it
    // afterwards. The lead is always present, and 0 means a level score rather than an unknown
    // one.
    AbilityInputs in;
    in.careerKick = in.matchRunning = in.careerLoaded = true;
    in.A = a;
    in.season = season;
    in.round = round;
    in.lead = lead;
    return in;
}

TEST(Abilities, OutsideACareerEveryoneHasTheFixedValues) {
    GameSession::mode = GameMode::CHALLANGE;
    const AbilityInputs in = AbilityInputs::read();
    EXPECT_FALSE(in.careerKick);
    EXPECT_FLOAT_EQ(Defender::reactTime(in), 0.75f);
    EXPECT_FLOAT_EQ(Defender::taclePassReactDis(in), 8.0f);
    EXPECT_FLOAT_EQ(Defender::maxSpd(in), 4.0f);
    EXPECT_FLOAT_EQ(Defender::slideTackeRatio(in), 0.5f);
    EXPECT_FLOAT_EQ(Defender::collideBallNoReactTime(in), 0.8f);
    EXPECT_FLOAT_EQ(Keeper::maxRunSpd(in), 3.4f);
    EXPECT_FLOAT_EQ(Keeper::maxJumpSpd(in), 6.0f);
    EXPECT_FLOAT_EQ(Keeper::reactDis(in), 12.5f);
    EXPECT_FLOAT_EQ(Dribble::dSliderSlowRatio(in), 0.3f);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Seeding makes a failure repeatable; the twenty seeds only sample the range, so the
        // bounds are checked and not exact draws.
        Random::seed(seed);
        const float delay = Keeper::reactDelay(in);  // 0.65 and a random 0..0.2
        EXPECT_GE(delay, 0.65f);
        EXPECT_LE(delay, 0.85f);
        const float hold = Keeper::holdBallSpd(in);
        EXPECT_GE(hold, 16.0f * 0.8f);
        EXPECT_LE(hold, 16.0f * 1.2f);
    }
}

TEST(Abilities, ACareerKickScalesWithTheOpponentAsTheWorkedValuesSay) {
    AbilityInputs in = career(0.6f, 2, 12);
    // The reaction times expected here fit 0.75 - 0.6 x A: 0.39 for A = 0.6, 0.45 for 0.5 and 0.21
    // for 0.9.
    EXPECT_NEAR(Defender::reactTime(in), 0.39f, 1e-5f);
    EXPECT_NEAR(Defender::taclePassReactDis(in), 6.8f, 1e-5f);
    EXPECT_NEAR(Defender::maxSpd(in), 4.48f, 1e-5f);
    EXPECT_NEAR(Defender::slideTackeRatio(in), 0.36f, 1e-5f);
    EXPECT_NEAR(Defender::collideBallNoReactTime(in), 0.53f, 1e-5f);
    EXPECT_NEAR(Keeper::maxRunSpd(in), 3.91f, 1e-5f);
    EXPECT_NEAR(Keeper::maxJumpSpd(in), 6.1f, 1e-5f);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Random::seed(seed);
        const float dis = Keeper::reactDis(in);  // 13.2 times a random 0.8..1, within 9..16
        EXPECT_GE(dis, 13.2f * 0.8f - 1e-4f);
        EXPECT_LE(dis, 13.2f + 1e-4f);
    }
    // A league match of difficulty 2 starts from 0.58: lerp gives 0.292, then a random
    // 0..0.2 because that is not above 0.58.
    in.leagueEncounter = true;
    in.difficulty = 2;
    Random::seed(1);
    const float delay = Keeper::reactDelay(in);
    EXPECT_GE(delay, 0.292f - 1e-5f);
    EXPECT_LE(delay, 0.492f + 1e-5f);
}

TEST(Abilities, EarlyInTheFirstSeasonTheKeeperWaitsForTheBallToComeClose) {
    // The distances fit (round + 9) / 2.2 with a floor of 5: round 1 would give 4.55 and is
    // raised, round 10 gives 8.64. Round 11 is the first with the random range.
    const std::pair<int, float> rounds[] = {{1, 5.0f}, {3, 12.0f / 2.2f}, {10, 19.0f / 2.2f}};
    for (auto [round, dis] : rounds)
        EXPECT_NEAR(Keeper::reactDis(career(0.9f, 1, round)), dis, 1e-4f);
    Random::seed(3);
    const float later = Keeper::reactDis(career(0.9f, 1, 11));
    EXPECT_GE(later, 9.0f);
    EXPECT_LE(later, 16.0f);
    // Through round 6 of the first season the defender's time is 0.75 x 1.5 = 1.125, whatever the
    // ability: the score test below expects the same base at A = 0.5.
    EXPECT_FLOAT_EQ(Defender::reactTime(career(0.9f, 1, 6)), 1.125f);
    EXPECT_NEAR(Defender::reactTime(career(0.9f, 1, 7)), 0.21f, 1e-5f);
}

TEST(Abilities, TheScoreMakesTheKeeperSlowerWhileTheUserTrailsEarlyAndQuickerWhileHeLeads) {
    struct Case {
        int season, round, lead;
        // Expected multipliers on the reaction. Below 1 is quicker; only the keeper's rises above
        // 1 when the user trails, and only his ignores a lead in the opening rounds.
        float keeper, defender;
    };
    const Case cases[] = {
        {2, 5, -2, 1.35f, 1.0f},                          // trailing 0:2 early in the second season
        {1, 8, -1, 1.2f, 1.0f},  {1, 9, -2, 1.0f, 1.0f},  // past round 8 the trailing rule is over
        {1, 2, 4, 1.0f, 0.6f},  // the first three rounds of the first season: no change
        {1, 4, 4, 0.6f, 0.6f},   {2, 1, 2, 0.75f, 0.75f}, {3, 20, 1, 0.85f, 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.season << "/" << c.round << " lead " << c.lead);
        const AbilityInputs in = career(0.5f, c.season, c.round, c.lead);
        EXPECT_FLOAT_EQ(Keeper::scoreFactor(in), c.keeper);
        // With A = 0.5 the base is 0.45 outside the early rounds. A 2:0 lead in season 2 gives
        // 0.45 x 0.75 = 0.3375; a lead of 4 in round 4 of season 1 gives 1.125 x 0.6 = 0.675.
        const float base = c.season == 1 && c.round <= 6 ? 1.125f : 0.45f;
        EXPECT_NEAR(Defender::reactTime(in), base * c.defender, 1e-5f);
    }
}

TEST(Abilities, FreeKicksAndCornersChangeTheKeepersDelay) {
    // Season 1 round 5, A = 0.9, difficulty 3: 0.133 x 1.44 is below 0.35, so a random
    // 0.1..0.35; not above the base 0.43, so a random 0..0.2 more.
    AbilityInputs free = career(0.9f, 1, 5);
    free.leagueEncounter = true;
    free.difficulty = 3;
    free.freeKick = true;
    AbilityInputs corner;
    corner.corner = true;  // 0.65 x 0.35, then a random 0..0.2
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Random::seed(seed);
        // Both delays draw from the same seeded sequence, the free kick first, so only their
        // ranges can be compared.
        const float f = Keeper::reactDelay(free), c = Keeper::reactDelay(corner);
        EXPECT_GE(f, 0.1f);
        EXPECT_LE(f, 0.55f);
        EXPECT_GE(c, 0.2275f - 1e-5f);
        EXPECT_LE(c, 0.4275f + 1e-5f);
    }
    // A slow remote tuning lifts the delay above the base: no random addition.
    AbilityInputs slow;
    // 0.65 x 2 = 1.3 is above 0.65, so the result is exact and needs no seed.
    slow.multiplier = 2.0f;
    EXPECT_FLOAT_EQ(Keeper::reactDelay(slow), 1.3f);
}

TEST(Abilities, TheAcademyRunAndTheDribbleSlider) {
    AbilityInputs academy;
    academy.academy = true;
    // g takes the place of A in the same interpolations: the run speed is 3.4 + 0.85 x 0.01 =
    // 3.4085, just as A = 0.6 gave 3.91 above. The reaction distance, 9 + 7 x 0.01, has no random
    // factor here.
    academy.g = 0.01f;  // 100 goals
    EXPECT_NEAR(Keeper::maxRunSpd(academy), 3.4085f, 1e-5f);
    EXPECT_NEAR(Keeper::maxJumpSpd(academy), 5.51f, 1e-5f);
    EXPECT_NEAR(Keeper::reactDis(academy), 9.07f, 1e-5f);
    Random::seed(1);
    EXPECT_GE(Keeper::reactDelay(academy), 0.6445f - 1e-5f);
    EXPECT_LE(Keeper::reactDelay(academy), 0.8445f + 1e-5f);

    AbilityInputs early = career(0.5f, 1, 5);
    early.dribbleSkill = 0.5f;
    EXPECT_NEAR(Dribble::dSliderGoodRatio(early), 0.13f, 1e-5f);   // lerp(0.18, 0.08, 0.5)
    EXPECT_NEAR(Dribble::dSliderSlowRatio(early), 0.375f, 1e-5f);  // lerp(0.45, 0.3, 0.5)
    AbilityInputs later = career(0.5f, 1, 9);
    later.dribbleSkill = 1.0f;
    // The early range would give 0.08 at full skill, so 0.105 shows that round 9 uses another one.
    EXPECT_NEAR(Dribble::dSliderGoodRatio(later), 0.105f, 1e-5f);
    EXPECT_NEAR(Dribble::dSliderSlowRatio(later), 0.3f, 1e-5f);
}

}  // namespace
}  // namespace brv::test
