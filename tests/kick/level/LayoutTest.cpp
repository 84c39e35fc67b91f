/*
 * Lays out the ball, teammates and defenders for shots, passes and corners, and checks the rules
 * between them. Each layout does its work in its constructor, writing ratio positions into the
 * LevelData it is given. The tests turn those positions back into grid cells, because most rules
 * are about rows and columns. Shots and corners are varied through the Random seed, while the pass
 * tests also install a state source for Randomor before they build a layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/random/Randomor.hpp"
#include "engine/core/Random.hpp"
#include "kick/level/PlayerPosForCornor.hpp"
#include "kick/level/PlayerPosForPass.hpp"
#include "kick/level/PlayerPosForShoot.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// The grid column and row of a laid-out ratio position.
struct Cell {
    int x, z;
};
Cell cellOf(glm::vec3 p, const PosGrid::Bounds& b) {
    const float w = (b.maxX - b.minX) / static_cast<float>(b.numW);
    const float h = (b.maxZ - b.minZ) / static_cast<float>(b.numH);
    return {static_cast<int>(std::floor((p.x - b.minX) / w)),
            static_cast<int>(std::floor((p.z - b.minZ) / h))};
}

// The temporary layout fills l while it is constructed and can then be dropped. Tests that need
// the candidate cells build a named layout instead.
LevelData shot(int friends, int enemeys, int ballType, bool easy = false, int difficulty = 2) {
    LevelData l;
    PlayerPosForShoot(friends, enemeys, l, ballType, difficulty, easy);
    return l;
}

TEST(ShootLayout, TheGoalAttemptBallLiesOnOneRowWithNobodyAround) {
    LevelData probe;
    PlayerPosForShoot layout(2, 4, probe, PlayerPosForShoot::BALL_DIS_GT, 3, false);
    EXPECT_EQ(layout.ballCandidates().size(), 16u);
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::seed(seed);
        // Two teammates and four defenders are asked for, yet this ball type must leave both lists
        // empty.
        LevelData l = shot(2, 4, PlayerPosForShoot::BALL_DIS_GT);
        EXPECT_EQ(cellOf(l.ballPos, PlayerPosForShoot::kBounds).z, 6);
        EXPECT_LE(std::abs(l.ballPos.x), 0.3f);
        EXPECT_TRUE(l.friends.empty() && l.enemeys.empty());
    }
}

TEST(ShootLayout, BallRegionsHoldTheirCells) {
    // Cell counts of each ball region, as the region rules carve the grid.
    struct Case {
        int type, friends, difficulty;
        size_t cells;
    };
    // The counts show what each input changes. For a random ball without teammates, going from
    // difficulty 3 to 1 takes away 190 cells (608 to 418). For a far ball at difficulty 1, having
    // no teammate also takes away 190 (418 to 228). The literal type 9 gives the largest region,
    // 950 cells.
    for (Case c : {Case{PlayerPosForShoot::BALL_DIS_RANDOM, 1, 2, 874},
                   Case{PlayerPosForShoot::BALL_DIS_RANDOM, 0, 3, 608},
                   Case{PlayerPosForShoot::BALL_DIS_RANDOM, 0, 1, 418},
                   Case{PlayerPosForShoot::BALL_DIS_NEAR, 0, 1, 234},
                   Case{PlayerPosForShoot::BALL_DIS_FAR, 1, 1, 418},
                   Case{PlayerPosForShoot::BALL_DIS_FAR, 0, 1, 228},
                   Case{PlayerPosForShoot::BALL_DIS_EASY, 0, 1, 72}, Case{9, 0, 1, 950}}) {
        LevelData l;
        PlayerPosForShoot layout(c.friends, 0, l, c.type, c.difficulty, false);
        EXPECT_EQ(layout.ballCandidates().size(), c.cells) << "type " << c.type;
    }
}

TEST(ShootLayout, TeammatesAndDefendersKeepTheirRules) {
    const auto& b = PlayerPosForShoot::kBounds;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::seed(seed);
        // Every fourth seed is easy while the difficulty repeats every three, so easy layouts meet
        // all three difficulties: seed 4 has 2, seed 8 has 3 and seed 12 has 1.
        const bool easy = seed % 4 == 0;
        LevelData l = shot(2, 5, PlayerPosForShoot::BALL_DIS_RANDOM, easy, 1 + seed % 3);
        const Cell ball = cellOf(l.ballPos, b);
        if (!l.friends.empty()) {
            const Cell first = cellOf(l.friends[0], b);
            EXPECT_LE(first.z, ball.z) << seed;
            // With the ball far out, being level with it is not enough: the first teammate has to
            // wait well forward.
            if (l.ballPos.z > 0.5f) {
                EXPECT_LE(l.friends[0].z, 0.35f) << seed;
            }
        }
        int levelOrBehind = 0;
        for (size_t i = 0; i < l.enemeys.size(); ++i) {
            const Cell e = cellOf(l.enemeys[i], b);
            // Rows grow away from the goal, so a row equal to or above the ball's means the
            // defender is not between the ball and the goal line. One such defender is allowed.
            levelOrBehind += e.z >= ball.z;
            if (easy) {
                // An easy shot keeps a lane open around the ball. With the ball in column 10,
                // columns 6 to 14 hold no defender in any row.
                EXPECT_GE(std::abs(e.x - ball.x), 5) << seed;
            }
            for (size_t j = 0; j < i; ++j) {
                EXPECT_NE(e.z, cellOf(l.enemeys[j], b).z) << seed;
            }
        }
        EXPECT_LE(levelOrBehind, 1) << seed;
    }
}

TEST(ShootLayout, TooManyDefendersGiveFewerEntriesAndNoError) {
    Random::seed(4);
    // Defenders may not share a row, so twelve do not fit here. The layout has to settle for those
    // it can place instead of searching on or failing.
    LevelData l = shot(0, 12, PlayerPosForShoot::BALL_DIS_NEAR);
    EXPECT_LT(l.enemeys.size(), 12u);
    EXPECT_FALSE(l.enemeys.empty());
}

TEST(PassLayout, BallAndTeammateZonesFollowTheDifficulty) {
    struct Case {
        int difficulty;
        int ballRowFirst, ballRowLast;
        float zoneLo, zoneHi;
    };
    const auto& b = PlayerPosForPass::kBounds;
    // The harder case puts the ball in rows further out and the teammate nearer the goal, which
    // makes a longer pass.
    for (Case c : {Case{1, 15, 19, 0.37f, 0.45f}, Case{3, 17, 21, 0.2f, 0.34f}}) {
        for (int state = 0; state < 60; ++state) {
            // The source is kept and called later by the layout, so it captures state by value.
            // Multiplying by 7 spreads the 60 states from 0 to 413.
            Randomor::setStateSource([state] { return std::optional<int>(state * 7); });
            Random::seed(static_cast<uint64_t>(state));
            LevelData l;
            PlayerPosForPass(1, 3, l, c.difficulty);
            const Cell ball = cellOf(l.ballPos, b);
            EXPECT_GE(ball.z, c.ballRowFirst);
            EXPECT_LE(ball.z, c.ballRowLast);
            ASSERT_EQ(l.friends.size(), 1u);
            const glm::vec3 f = l.friends[0];
            EXPECT_LE(std::abs(f.x), 0.6f);
            // Equal signs would give a positive product. Written this way, a ball or teammate
            // exactly on the centre line passes.
            EXPECT_FALSE(f.x * l.ballPos.x > 0.0f) << "the teammate waits in the other half";
            EXPECT_GE(f.z, c.zoneLo - 0.001f);
            EXPECT_LE(f.z, c.zoneHi + 0.001f);
        }
    }
}

TEST(PassLayout, TheSameGameStateGivesTheSameBallAndTeammates) {
    Randomor::setStateSource([] { return std::optional<int>(123); });
    LevelData a, c;
    // Random is not reseeded between the two layouts, so a ball or teammate drawn from it would
    // differ. Defenders are left out of the comparison.
    PlayerPosForPass(2, 4, a, 2);
    PlayerPosForPass(2, 4, c, 2);
    EXPECT_EQ(a.ballPos, c.ballPos);
    EXPECT_EQ(a.friends, c.friends);
    ASSERT_EQ(a.friends.size(), 2u);
    // The pass target, the farther teammate from the ball, leads.
    EXPECT_GE(std::hypot(a.friends[0].x - a.ballPos.x, a.friends[0].z - a.ballPos.z) + 0.3f,
              std::hypot(a.friends[1].x - a.ballPos.x, a.friends[1].z - a.ballPos.z));
}

TEST(PassLayout, LerpRoundsToTheEvenCell) {
    Randomor::setStateSource([] { return std::optional<int>(1); });
    LevelData l;
    PlayerPosForPass layout(0, 0, l, 1);
    auto grid = PosGrid::build(PlayerPosForPass::kBounds);
    // The index is row by row with 20 columns, so the second cell is column 3, row 5. Rounding
    // halves upward would turn row 2.5 into 3; rounding to even gives 2.
    const PosGrid& mid = layout.lerp(grid[0], grid[3 + 20 * 5], 0.5f);  // 1.5 and 2.5 -> 2 and 2
    EXPECT_EQ(mid.x, 2);
    EXPECT_EQ(mid.z, 2);
    EXPECT_EQ(layout.lerp(grid[0], grid[3], 7.0f).x, 3);  // the fraction is clamped
}

TEST(CornerLayout, TeammatesStandInTheBoxAndMarkersKeepApart) {
    const auto& b = PlayerPosForCornor::kBounds;
    int withMarker = 0, marking = 0;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        Random::seed(seed);
        const int friends = 1 + static_cast<int>(seed % 2);
        const int difficulty = 1 + static_cast<int>(seed % 3);
        LevelData l;
        // Wind and a wall are set beforehand to prove that the corner layout clears them, and does
        // not merely leave defaults alone.
        l.wind = 0.7f;
        l.playerWallNum = 6;
        PlayerPosForCornor(l, friends, 5, seed % 3 != 0, PlayerPosForCornor::CORNOR_LEFT,
                           difficulty);
        EXPECT_EQ(l.camType, CamType::LEFT_CORNOR);
        EXPECT_EQ(l.wind, 0.0f);
        EXPECT_EQ(l.playerWallNum, 0);
        // Two teammates may spread one column further on either side than a single one.
        const int lo = friends == 1 ? 8 : 7, hi = friends == 1 ? 12 : 13;
        for (glm::vec3 f : l.friends) {
            const Cell c = cellOf(f, b);
            EXPECT_GE(c.x, lo) << seed;
            EXPECT_LE(c.x, hi) << seed;
            EXPECT_GE(c.z, 2);
            EXPECT_LE(c.z, 17);
        }
        // The first defender marks the teammate nearest the corner from the ball's side, unless
        // no cell there keeps clear of everyone.
        if (!l.friends.empty() && !l.enemeys.empty()) {
            const Cell t = cellOf(l.friends[0], b), marker = cellOf(l.enemeys[0], b);
            // The marker stands closer as difficulty rises. At difficulty 2, a teammate in column
            // 10, row 9 is marked from column 8, anywhere in rows 7 to 13.
            const int gap = difficulty == 3 ? 1 : difficulty == 2 ? 2 : 3;
            ++withMarker;
            if (marker.x == t.x - gap && marker.z >= t.z - 2 && marker.z <= t.z + 4) ++marking;
        }
        for (size_t i = 0; i < l.enemeys.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const Cell e = cellOf(l.enemeys[i], b), o = cellOf(l.enemeys[j], b);
                EXPECT_NE(e.x, o.x) << seed;
                // Defenders in rows 5 and 7 would be too close even in different columns; rows 5
                // and 8 are allowed.
                EXPECT_GE(std::abs(e.z - o.z), 3) << seed;
            }
    }
    // The marking cell can be blocked, so a share is required and not every layout: with 150
    // marked layouts, at least 113 must match.
    EXPECT_GT(marking, withMarker * 3 / 4);
}

TEST(CornerLayout, ACornerBallLiesOnTheCornerOfItsCamera) {
    Random::seed(8);
    LevelData right;
    PlayerPosForCornor(right, 1, 2, true, PlayerPosForCornor::CORNOR_RIGHT, 2);
    EXPECT_EQ(right.camType, CamType::RIGHT_CORNOR);
    // With the flag set, the ball lies on one exact spot. Without it, as in the second half of
    // this test, its x is drawn from a range along the side.
    EXPECT_EQ(right.ballPos, glm::vec3(0.7f, 0.0f, 0.1f));
    EXPECT_TRUE(right.ballNoDribble);
    for (glm::vec3 f : right.friends) {
        EXPECT_LT(f.x, right.ballPos.x);
    }
    LevelData side;
    PlayerPosForCornor(side, 1, 2, false, PlayerPosForCornor::CORNOR_LEFT, 2);
    EXPECT_GE(side.ballPos.x, -0.72f);
    EXPECT_LE(side.ballPos.x, -0.55f);
}

}  // namespace
}  // namespace brv
