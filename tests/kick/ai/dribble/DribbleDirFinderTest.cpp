// Where a teammate with the ball may run: the fan of test directions, the figures and the
// camera's edges that close directions, and the order toward the goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "../../referee/RefereeScene.hpp"
#include "DribbleField.hpp"
#include "base/math/VectorMath.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/ai/dribble/DribbleDirFinder.hpp"

namespace brv::test {
namespace {

constexpr glm::vec3 kGoal = KickPitch::kDoorPos;

struct Figures {
    Engine* engine;
    std::vector<Handle<GameObject>> list;
    void at(glm::vec3 p) {
        GameObject* o = engine->createObject("figure");
        o->transform().setPosition(p);
        list.emplace_back(o);
    }
};

GameObject* dribbler(Engine& engine, glm::vec3 at, glm::vec3 facing) {
    GameObject* me = engine.createObject("me");
    me->transform().setPosition(at);
    me->transform().setRotation(Transform::lookRotation(facing));
    return me;
}

float signedDegrees(glm::vec3 from, glm::vec3 to) {
    return math::signedAngleDegrees(from, to, {0, 1, 0});
}

TEST(DribbleDirFinder, TheFanOpensAroundTheFacingAndFoldsBackwardDirectionsForward) {
    Engine engine;
    for (glm::vec3 facing : {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)}) {
        SCOPED_TRACE(facing.x + 2 * facing.z);
        GameObject* me = dribbler(engine, {0, 0, 30}, facing);
        DribbleDirFinder finder;
        const auto dirs = finder.find(me->transform(), kGoal, {}, 2.75f, 160.0f);
        ASSERT_EQ(finder.allDirs.size(), 26u);
        EXPECT_EQ(dirs.size(), 26u) << "nothing blocks on an empty pitch without a referee";
        for (glm::vec3 d : finder.allDirs) {
            EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
            EXPECT_GE(d.z, 0.0f) << "folded forward";
            EXPECT_NEAR(d.y, 0.0f, 1e-5f);
        }
        EXPECT_NEAR(finder.toDoorDir.z, 1.0f, 1e-5f);
    }
    // Facing up the pitch the fan runs from his right to his left through the facing, the
    // middle pair mirrored about it; the edges lie square across, not folded by rounding.
    GameObject* me = dribbler(engine, {0, 0, 30}, {0, 0, 1});
    DribbleDirFinder finder;
    finder.find(me->transform(), kGoal, {}, 2.75f, 90.0f);
    EXPECT_NEAR(finder.allDirs.front().x, 1.0f, 1e-4f);
    EXPECT_NEAR(finder.allDirs.back().x, -1.0f, 1e-4f);
    EXPECT_NEAR(finder.allDirs[12].x, -finder.allDirs[13].x, 1e-5f);
    EXPECT_GT(finder.allDirs[12].x, 0.0f);
    for (size_t i = 1; i < finder.allDirs.size(); ++i)
        EXPECT_LT(finder.allDirs[i].x, finder.allDirs[i - 1].x);
}

TEST(DribbleDirFinder, FiguresCloseTheDirectionsNearThemAndTheRestGoTowardTheGoalFirst) {
    Engine engine;
    const glm::vec3 at{0, 0, 30};
    GameObject* me = dribbler(engine, at, {0, 0, 1});
    Figures figures{&engine};
    const glm::vec3 ahead{0, 0, 33};     // blocks 60 degrees either side of straight on
    const glm::vec3 right{4, 0, 32};     // 4.5 m off, closes 30 degrees around it
    const glm::vec3 farLeft{-9, 0, 31};  // too far for both rules but on a left run's end
    figures.at(ahead);
    figures.at(right);
    DribbleDirFinder finder;
    auto dirs = finder.find(me->transform(), kGoal, figures.list, 2.75f, 90.0f);
    ASSERT_FALSE(dirs.empty());
    for (glm::vec3 d : dirs) {
        EXPECT_GE(math::angleDegrees(d, ahead - at), 60.0f);
        EXPECT_GE(math::angleDegrees(d, right - at), 30.0f);
    }
    // The best goes left, just outside the figure ahead, and the rest follow by angle.
    EXPECT_LT(dirs.front().x, 0.0f);
    EXPECT_NEAR(math::angleDegrees(dirs.front(), {0, 0, 1}), 61.9f, 1.0f);
    for (size_t i = 1; i < dirs.size(); ++i)
        EXPECT_LE(math::angleDegrees(dirs[i - 1], {0, 0, 1}),
                  math::angleDegrees(dirs[i], {0, 0, 1}) + 1e-4f);

    // A figure standing where a run ends closes that run too; the end point is rayDis + 0.5
    // along it, so a longer test ray reaches him.
    const size_t before = dirs.size();
    figures.at(farLeft);
    dirs = finder.find(me->transform(), kGoal, figures.list, 2.75f, 90.0f);
    EXPECT_EQ(dirs.size(), before) << "the short ray ends far from him";
    const glm::vec3 toFarLeft = glm::normalize(farLeft - at);
    dirs =
        finder.find(me->transform(), kGoal, figures.list, glm::length(farLeft - at) - 0.5f, 90.0f);
    for (glm::vec3 d : dirs) {
        const glm::vec3 end = at + d * glm::length(farLeft - at);
        EXPECT_GE(glm::distance(end, farLeft), 1.5f) << signedDegrees(toFarLeft, d);
    }
}

TEST(DribbleDirFinder, BesideTheGoalTheOrderLeansTowardHisFacing) {
    // Level with the right post, facing straight up the pitch: the reference lies 30 % of the
    // way from the goal's direction to the facing.
    Engine engine;
    const glm::vec3 at{10, 0, 40};
    GameObject* me = dribbler(engine, at, {0, 0, 1});
    DribbleDirFinder finder;
    const auto dirs = finder.find(me->transform(), kGoal, {}, 2.75f, 90.0f);
    const glm::vec3 toGoal = glm::normalize(math::flat(kGoal - at));
    const glm::vec3 r = toGoal + (glm::vec3(0, 0, 1) - toGoal) * 0.3f;
    for (glm::vec3 d : finder.allDirs)
        EXPECT_LE(math::angleDegrees(dirs.front(), r), math::angleDegrees(d, r) + 1e-4f);
    EXPECT_LT(dirs.front().x, 0.0f) << "toward the goal's side";
    EXPECT_GT(math::angleDegrees(dirs.front(), toGoal), 5.0f) << "but not all the way";
}

TEST(DribbleDirFinder, DirectionsLeavingTheCamerasFieldAreDropped) {
    dribbleTestLevel(3);
    RefereeScene s(GameMode::CHALLANGE, kDribbleTestLevel);
    const ACam* cam = InitScene::instance->enableCam();
    const float z = 35.0f;
    const glm::vec3 at{cam->getMaxX(z) - 1.5f, 0, z};
    GameObject* me = dribbler(s.engine, at, {1, 0, 0});
    DribbleDirFinder finder;
    const auto dirs = finder.find(me->transform(), kGoal, {}, 2.75f, 90.0f);
    ASSERT_FALSE(dirs.empty());
    EXPECT_LT(dirs.size(), 26u);
    for (glm::vec3 d : dirs) EXPECT_FALSE(referee().isBallOutOfCamera(at + d * 3.25f));
    // The approach's question about a full run reads the same field.
    EXPECT_TRUE(DribbleAI::isCloseToDoorOrKeeper(*me, {1, 0, 0})) << "a run out of the view";
    EXPECT_FALSE(DribbleAI::isCloseToDoorOrKeeper(*me, {0, 0, 1}));
    for (glm::vec3 d : finder.allDirs) {
        if (std::find(dirs.begin(), dirs.end(), d) != dirs.end()) continue;
        EXPECT_TRUE(referee().isBallOutOfCamera(at + d * 3.25f)) << d.x << " " << d.z;
    }
}

TEST(DribbleDirFinder, WithEveryDirectionClosedHeKeepsHisFacingOrGoesUpThePitch) {
    dribbleTestLevel(3);
    RefereeScene s(GameMode::CHALLANGE, kDribbleTestLevel);
    const ACam* cam = InitScene::instance->enableCam();
    const float z = 35.0f;
    const float mid = 0.5f * (cam->getMinX(z) + cam->getMaxX(z));
    struct Case {
        const char* name;
        glm::vec3 at, facing, expected;
    };
    const Case cases[] = {
        {"facing across, in view", {mid, 0, z}, {-1, 0, 0}, {-1, 0, 0}},
        {"facing back, folded", {mid, 0, z}, {0, 0, -1}, {0, 0, 1}},
        {"facing out of view", {cam->getMaxX(z) - 1.5f, 0, z}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* me = dribbler(s.engine, c.at, c.facing);
        Figures ring{&s.engine};  // a close ring: every direction has a figure in it
        for (int i = 0; i < 18; ++i) {
            const float a = glm::radians(20.0f * float(i));
            ring.at(c.at + 2.0f * glm::vec3(std::sin(a), 0, std::cos(a)));
        }
        DribbleDirFinder finder;
        const auto dirs = finder.find(me->transform(), kGoal, ring.list, 2.75f, 90.0f);
        ASSERT_EQ(dirs.size(), 1u);
        EXPECT_NEAR(glm::distance(dirs.front(), c.expected), 0.0f, 1e-4f);
        for (const auto& f : ring.list) s.engine.destroy(f.get());
        s.engine.destroy(me);
    }
}

}  // namespace
}  // namespace brv::test
