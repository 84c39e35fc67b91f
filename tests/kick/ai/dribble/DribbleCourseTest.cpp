// The lay-out of a dribbling run: which nodes carry defenders, the path across the dribble
// camera's view, and the side a defender comes in from.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "DribbleScene.hpp"
#include "base/math/VectorMath.hpp"
#include "kick/ai/dribble/DribbleCourse.hpp"
#include "kick/camera/ACam.hpp"

namespace brv::test {
namespace {

// Candidates are nodes 2 to n - 1, and n - 1 is taken first. One defender on 6 nodes therefore
// gives {5} for all 50 seeds; the seed matters once several defenders have more candidates than
// they need, as 4 have on 9 nodes.
TEST(DribbleCourse, DefenderNodesTakeTheLastCandidateFirstThenRandomOnes) {
    struct Case {
        int n, defenders;
        std::vector<int> nodes;  // empty: drawn, checked by the rules only
    };
    const Case cases[] = {
        {3, 1, {2}}, {5, 3, {2, 3, 4}}, {4, 5, {2, 3}},  // the candidates run out
        {2, 1, {}},  {6, 1, {5}},       {9, 4, {}},     {7, 3, {}},
    };
    for (const Case& c : cases) {
        for (int seed = 0; seed < 50; ++seed) {
            SCOPED_TRACE(testing::Message() << c.n << " nodes, seed " << seed);
            Randomor r(seed);
            const std::vector<int> got = DribbleCourse::defenderNodes(r, c.n, c.defenders);
            // There are n - 2 candidates, so asking for 5 defenders on 4 nodes gives 2, and 2
            // nodes give none.
            EXPECT_EQ(got.size(), size_t(std::clamp(std::min(c.defenders, c.n - 2), 0, 99)));
            if (!c.nodes.empty()) {
                EXPECT_EQ(got, c.nodes);
            }
            if (got.empty()) continue;
            EXPECT_EQ(got.back(), c.n - 1) << "the node before the last always has one";
            EXPECT_GE(got.front(), 2) << "the first step is free";
            // greater_equal also matches equal neighbours, so finding no pair rules out duplicates
            // as well as a wrong order.
            EXPECT_TRUE(std::adjacent_find(got.begin(), got.end(), std::greater_equal<>()) ==
                        got.end())
                << "ascending, each node once";
        }
    }
}

// A turn of less than 40/3 degrees is widened to that with its sign kept: 5 becomes 13.33 and -13
// becomes -13.33. 14 and -36 are wide enough and pass unchanged, and so does 0, which has no sign
// to keep.
TEST(DribbleCourse, AStepAfterADefenderTurnsAwayFromStraight) {
    struct Case {
        float in, out;
    };
    for (const Case c :
         {Case{0, 0}, Case{5, 40.0f / 3}, Case{-13, -40.0f / 3}, Case{14, 14}, Case{-36, -36}}) {
        EXPECT_FLOAT_EQ(DribbleCourse::burstTurn(c.in), c.out) << c.in;
    }
}

// The path over many seeds under the level's real camera.
TEST(DribbleCourse, ThePathStaysInsideTheViewAndStepsAsDrawn) {
    DribbleScene s;
    const ACam& cam = *InitScene::instance->enableCam();
    const float w = cam.ratioToPos({1, 0, 0}).x - cam.ratioToPos({-1, 0, 0}).x;
    const float z0 = cam.ratioToPos({0, 0, 0}).z;
    // Ratio 0 in the third component is the top of the view and 1 the bottom, so paths must stay a
    // fifth of that depth below the top.
    const float limit = z0 - 0.2f * (z0 - cam.ratioToPos({0, 0, 1}).z);
    int longSteps = 0, cut = 0;
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        // From the levels' usual start, and from half-way up, where runs meet the top.
        const glm::vec3 start = cam.ratioToPos({0.1f, 0, seed % 2 ? 0.78f : 0.45f});
        Randomor r(seed);
        const int n = 2 + r.Range(2, 5);
        // The defender nodes are drawn before the path from the same generator; the replay below
        // must keep this order to get the same path.
        const std::vector<int> dex = DribbleCourse::defenderNodes(r, n, 2);
        const std::vector<glm::vec3> path = DribbleCourse::path(r, cam, start, n, dex, 6.0f);
        ASSERT_GE(path.size(), 1u);
        EXPECT_EQ(path[0], start);
        EXPECT_LE(path.size(), size_t(n + 1));
        cut += path.size() < size_t(n + 1);
        for (size_t i = 1; i < path.size(); ++i) {
            const glm::vec3 p = path[i];
            EXPECT_LE(p.z, limit);
            EXPECT_EQ(p.y, 0.0f);
            // A sixth of the width w stays free on both sides, measured from the view's edges at
            // the point's own depth.
            const float hi = cam.getMaxX(p.z) - w / 6, lo = cam.getMinX(p.z) + w / 6;
            EXPECT_LE(p.x, hi + 1e-4f);
            EXPECT_GE(p.x, lo - 1e-4f);
            if (p.x > hi - 1e-4f || p.x < lo + 1e-4f) continue;  // kept in: shortened
            const float len = glm::distance(p, path[i - 1]);
            // Step i leaves node i - 1, so that node decides the length: 3.6 to 7.2 after a
            // defender, 2.0 to 2.4 elsewhere.
            const bool burst = std::count(dex.begin(), dex.end(), int(i - 1)) > 0;
            EXPECT_GE(len, burst ? 3.6f - 1e-4f : 2.0f - 1e-4f);
            EXPECT_LE(len, burst ? 7.2f + 1e-4f : 2.4f + 1e-4f);
            longSteps += burst;
        }
        Randomor again(seed);
        const int n2 = 2 + again.Range(2, 5);
        const auto dex2 = DribbleCourse::defenderNodes(again, n2, 2);
        EXPECT_EQ(DribbleCourse::path(again, cam, start, n2, dex2, 6.0f), path)
            << "the same seed, the same path";
    }
    EXPECT_GT(longSteps, 100);
    EXPECT_GT(cut, 0) << "some paths reach the top of the view and end early";
}

TEST(DribbleCourse, ThePathEndsAtItsStartWhenNoStepFitsBelowTheTop) {
    DribbleScene s;
    const ACam& cam = *InitScene::instance->enableCam();
    const glm::vec3 start = cam.ratioToPos({0, 0, 0.05f});
    Randomor r(3);
    EXPECT_EQ(DribbleCourse::path(r, cam, start, 5, {4}, 6.0f).size(), 1u);
}

// In all three cases the side is square to the step that arrives at the node. The third path goes
// (0, 0, 4) and then (2, 0, -3), a turn of about 146 degrees to the right, and the defender still
// comes from -x.
TEST(DribbleCourse, ADefenderComesInFromTheSideAwayFromTheNextTurn) {
    struct Case {
        const char* what;
        glm::vec3 next;  // the node after node 1, which lies 4 m up the pitch from node 0
        glm::vec3 side;
    };
    const Case cases[] = {
        {"the path turns right (+x)", {3, 0, 7}, {-1, 0, 0}},
        {"the path turns left", {-3, 0, 7}, {1, 0, 0}},
        {"it bends back sharply", {2, 0, 1}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<glm::vec3> path{{0, 0, 0}, {0, 0, 4}, c.next};
        const glm::vec3 side = DribbleCourse::defenderSide(path, 1);
        EXPECT_NEAR(glm::distance(side, c.side), 0.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace brv::test
