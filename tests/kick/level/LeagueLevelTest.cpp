/*
 * Generates league levels for a career at a chosen season, round and league difficulty, and checks
 * what each kind of kick may contain. The career has to be stored first, since the generator reads
 * it, and the random seed is set before the draws. Each generated level becomes the manager's
 * current one. Some state outlives a single level, such as the camera cycle and the once-a-match
 * shoe effect, so several tests depend on the order of their calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "career/league/DifficultyUtil.hpp"
#include "data/match/MatchSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/level/LevelCheck.hpp"

namespace brv {
namespace {

constexpr KickType kAllKinds[] = {KickType::NORMAL,   KickType::CORNOR,  KickType::SLIDELINE,
                                  KickType::FREEKICK, KickType::PENALTY, KickType::PASS,
                                  KickType::DRIBBLE};

// A career at a point of its progress, in a league of the given difficulty.
void careerAt(int season, int round, int difficulty) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = season;
    career->round = round;
    // The first league of the wanted difficulty is taken. If none has it, the career keeps its
    // default league index.
    for (const LeagueVO& league : LeagueConfProxy::instance().getLeagueVOList())
        if (league.difficulty == difficulty) {
            career->myLeagueIndex = league.index;
            break;
        }
    CookieForLeague::setCurrentLeagueData(career);
}

// Returns a reference to the level the manager now holds. Read it before generating again, because
// the next call makes another level current.
const LevelData& generate(KickType kind, bool easy = false, bool gt = false) {
    LevelDataCondition c;
    c.kickType = kind;
    c.isEasyShoot = easy;
    c.isGT = gt;
    LeagueLevelManager::generate(c);
    return *LeagueLevelManager::current();
}

struct Stage {
    int season, round, difficulty;
};
// The stages cover all three league difficulties, early and late rounds of the first season, and
// later seasons. With 60 seeds, 7 kinds and 3 variants they give 7560 levels.
constexpr Stage kStages[] = {{1, 1, 1}, {1, 4, 1}, {1, 9, 2}, {1, 14, 3}, {2, 5, 2}, {4, 20, 3}};

TEST(LeagueLevels, EveryKindOverManySeedsIsPlayableOnThePitch) {
    std::map<KickType, int> kinds;
    std::set<CamType> cams;
    int teammates = 0, defenders = 0, windy = 0;
    for (const Stage& stage : kStages) {
        careerAt(stage.season, stage.round, stage.difficulty);
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            // Adding the round gives each stage its own seeds, as no two stages share a round:
            // seed 1 becomes 7920 in round 1 and 7923 in round 4.
            Random::seed(seed * 7919u + static_cast<uint64_t>(stage.round));
            for (KickType kind : kAllKinds)
                for (int variant = 0; variant < 3; ++variant) {
                    // Variant 0 is plain, 1 asks for an easy shot and 2 for a goal attempt. The
                    // flags are passed with every kind, so kinds that have no use for them must
                    // cope too.
                    const LevelData& l = generate(kind, variant == 1, variant == 2);
                    const std::string name = "season " + std::to_string(stage.season) + " round " +
                                             std::to_string(stage.round) + " seed " +
                                             std::to_string(seed) + " kind " +
                                             std::to_string(static_cast<int>(kind));
                    test::expectPlayable(l, name);
                    if (testing::Test::HasFailure()) return;
                    // Counts the kind stored in the level and not the one requested, so a kind
                    // that was silently swapped for another would be missed in the total below.
                    ++kinds[l.kickType];
                    cams.insert(l.camType);
                    teammates += static_cast<int>(l.friends.size());
                    defenders += static_cast<int>(l.enemeys.size());
                    windy += l.wind > 0.0f;
                }
        }
    }
    // These totals guard the sweep itself: every kind and five cameras must turn up, and
    // teammates, defenders and wind must each occur somewhere.
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_EQ(cams.size(), 5u);
    EXPECT_GT(teammates, 0);
    EXPECT_GT(defenders, 0);
    EXPECT_GT(windy, 0);
}

TEST(LeagueLevels, TheSameSeedGivesTheSameLevels) {
    auto run = [](uint64_t seed) {
        // State left by an earlier run would change the levels even with an equal seed. Resetting
        // first, then setting the career and the seed, gives all runs the same start.
        GlobalState::resetAll();
        careerAt(2, 7, 2);
        Random::seed(seed);
        std::string all;
        // Forty levels walk through the seven kinds more than five times, so a difference that
        // only shows after some state has built up is caught as well.
        for (int i = 0; i < 40; ++i) all += test::describe(generate(kAllKinds[i % 7])) + "\n";
        return all;
    };
    const std::string first = run(20261229);
    EXPECT_EQ(first, run(20261229));
    EXPECT_NE(first, run(20261230));
}

TEST(LeagueLevels, GoalAttemptIsAClearShotFromTheMiddle) {
    // A late career in a hard league is used on purpose: even there a goal attempt has no
    // defenders.
    careerAt(3, 10, 3);
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random::seed(seed);
        const LevelData& l = generate(KickType::NORMAL, false, true);
        EXPECT_TRUE(l.isGT);
        EXPECT_EQ(l.camType, CamType::FORWARD);
        EXPECT_EQ(l.forwardCamType, ForwardCamType::MIDDLE);
        EXPECT_TRUE(l.friends.empty() && l.enemeys.empty());
        EXPECT_NEAR(l.ballPos.z, 0.197f, 0.001f);
        EXPECT_LE(std::abs(l.ballPos.x), 0.3f);
        EXPECT_GE(l.keeperDis, 1.25f);
        EXPECT_LE(l.keeperDis, 3.125f);
    }
}

TEST(LeagueLevels, SetPiecesKeepTheirShape) {
    careerAt(1, 6, 1);
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::seed(seed);
        const LevelData& penalty = generate(KickType::PENALTY);
        EXPECT_EQ(penalty.camType, CamType::FORWARD);
        EXPECT_EQ(penalty.forwardCamType, ForwardCamType::MIDDLE);
        EXPECT_TRUE(penalty.friends.empty() && penalty.enemeys.empty());
        EXPECT_EQ(penalty.ballComeTime, 0.0f);

        // In round 6 of the first season free kicks are still gentle: a wall of six and a ball
        // near the middle, within a narrow band of distance.
        const LevelData& early = generate(KickType::FREEKICK);
        EXPECT_EQ(early.playerWallNum, 6);
        EXPECT_LE(std::abs(early.ballPos.x), 0.35f);
        EXPECT_GE(early.ballPos.z, 0.28f);
        EXPECT_LE(early.ballPos.z, 0.35f);

        for (KickType kind : {KickType::CORNOR, KickType::SLIDELINE}) {
            const LevelData& l = generate(kind);
            EXPECT_TRUE(l.isCornorCam());
            EXPECT_EQ(l.wind, 0.0f);
            EXPECT_EQ(l.windVel, glm::vec3(0.0f));
            EXPECT_EQ(l.playerWallNum, 0);
            EXPECT_FALSE(l.bullEye);
        }
        EXPECT_TRUE(generate(KickType::NORMAL).bullEye);
    }
    // By round 13 the early limits are no longer asked for; the ball only has to lie in front of
    // the goal line.
    careerAt(1, 13, 1);
    Random::seed(3);
    EXPECT_GT(generate(KickType::FREEKICK).ballPos.z, 0.0f);
}

TEST(LeagueLevels, ShotsAndSetPiecesCycleTheCamerasAcrossMatches) {
    careerAt(2, 3, 2);
    Random::seed(5);
    std::vector<CamType> seen;
    // The turns run forward, left, forward, right and then repeat. The six kicks other than the
    // pass take turns 1 to 6, so the penalty uses up the fifth and the last shot gets the sixth,
    // left. The pass camera is compared with itself below, so any camera is accepted there.
    for (KickType kind : {KickType::NORMAL, KickType::FREEKICK, KickType::PASS, KickType::NORMAL,
                          KickType::NORMAL, KickType::PENALTY, KickType::NORMAL})
        seen.push_back(generate(kind).camType);
    // The pass does not turn the cycle; the penalty turns it but keeps the forward camera.
    const std::vector<CamType> expected{CamType::FORWARD,  CamType::LEFT_SIDE,  seen[2],
                                        CamType::FORWARD,  CamType::RIGHT_SIDE, CamType::FORWARD,
                                        CamType::LEFT_SIDE};
    EXPECT_EQ(seen, expected);
}

TEST(LeagueLevels, DribbleLevelsCountTheirDefendersAndPassLevelsHaveNoKeeper) {
    careerAt(1, 5, 1);
    Random::seed(11);
    const LevelData& dribble = generate(KickType::DRIBBLE);
    // This early in the career a dribble has a single defender to beat.
    EXPECT_EQ(dribble.enemeys.size(), 1u);
    EXPECT_FALSE(dribble.haveKeeper || dribble.bullEye);
    EXPECT_GE(dribble.ballPos.z, 0.7f);
    const LevelData& pass = generate(KickType::PASS);
    EXPECT_FALSE(pass.haveKeeper || pass.bullEye);
    EXPECT_FALSE(pass.friends.empty());
    EXPECT_NE(pass.camType, CamType::LEFT_CORNOR);
    EXPECT_NE(pass.camType, CamType::RIGHT_CORNOR);
    EXPECT_EQ(pass.wind, 0.0f);  // no wind before round 11 of the first season
}

TEST(LeagueLevels, TheExtraTeammateShoeActsInOneShotAMatchAndInEveryPass) {
    Engine engine;      // owned items are stamped with the wall clock
    careerAt(1, 1, 1);  // so early that shots have no teammates of their own
    const ShoesVO* shoe = nullptr;
    // Finds a shoe by its effect and not by a fixed id; if several have it, the last in the table
    // is used.
    for (const ShoesVO* s : ShoesConfProxy::instance().itemList())
        if (s->extraTeammate) shoe = s;
    ASSERT_NE(shoe, nullptr);
    auto& career = *CookieForLeague::currentLeagueData();
    career.addItem(shoe->id);
    // The shoe must be owned before it is worn, and wearing it is what turns the buff on.
    career.addUsingItem(shoe->id);
    ASSERT_TRUE(ShoesBuff::extraTeammate);
    // The difficulty code asks through this hook. It reads the buff at each call, so it follows a
    // later change of shoes.
    DifficultyUtil::extraTeammate = [] { return static_cast<bool>(ShoesBuff::extraTeammate); };
    MatchSession::init();
    Random::seed(9);
    // Goal-line situations (their keeper stands 7.5 m out or more) leave the shoe unused.
    constexpr float kGoalLineKeeper = 7.5f;
    bool acted = false;
    for (int i = 0; i < 30; ++i) {
        const LevelData& l = generate(KickType::NORMAL);
        if (l.keeperDis >= kGoalLineKeeper) continue;
        // The first shot that is not a goal-line situation uses up the effect and records that in
        // the match session. Later shots in the same match get no teammate.
        if (!acted) {
            EXPECT_TRUE(MatchSession::instance()->moreTeammateBuffWorked);
            EXPECT_FALSE(l.friends.empty());
            acted = true;
        } else {
            EXPECT_TRUE(l.friends.empty()) << i;
        }
    }
    // Passes come after the shot has used the effect, and still each has two teammates, so they
    // neither need nor spend the once-a-match use.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(generate(KickType::PASS).friends.size(), 2u);
    // A new session makes the effect available again, which the next shot shows.
    MatchSession::init();  // the next match
    EXPECT_FALSE(generate(KickType::NORMAL, true).friends.empty());
    MatchSession::destroy();
}

TEST(LeagueLevels, GoalLineDefendersStandOnAlternateSidesByThePosts) {
    LevelData l;
    Random::seed(2);
    // Six are asked for, but the limit is tested against the defenders already present: the fifth
    // joins when four are there, and the sixth is turned away.
    LeagueLevelManager::setDoorLineEnemey(6, l);
    ASSERT_EQ(l.enemeys.size(), 5u);  // none joins a level that already holds more than 4
    for (size_t i = 0; i < l.enemeys.size(); ++i) {
        const glm::vec3 p = l.enemeys[i];
        EXPECT_GE(std::abs(p.x), 0.2007f);
        EXPECT_LE(std::abs(p.x), 0.4015f);
        EXPECT_GE(p.z, 0.02f);
        EXPECT_LE(p.z, 0.15f);
        // The first defender may take either side; each later one must stand across from the one
        // before him.
        if (i > 0) {
            EXPECT_NE(p.x > 0.0f, l.enemeys[i - 1].x > 0.0f);
        }
    }
}

}  // namespace
}  // namespace brv
