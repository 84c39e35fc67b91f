#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "FigureScene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/DaoGuaHelper.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/figure/TurnBackKickHelper.hpp"

namespace brv::test {
namespace {

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct PlayerMoveTest : FigureScene {
    GameObject* f = nullptr;
    PlayerMove* move = nullptr;
    Rigidbody* rig = nullptr;

    PlayerMoveTest() {
        f = KickFigure::player({"runner", true, false, 1});
        f->transform().setPosition({0, 0, 10});
        engine.runFrames(2);
        move = f->getComponent<PlayerMove>();
        rig = f->getComponent<Rigidbody>();
    }
    glm::vec3 pos() const { return f->transform().position(); }
    float horizontalSpeed() const {
        return glm::length(glm::vec2(rig->velocity().x, rig->velocity().z));
    }
};

TEST_F(PlayerMoveTest, AFigureFacingAwayTurnsStepByStepRunsAndStopsOnItsTarget) {
    const glm::vec3 target{0, 0, 2};  // straight behind: the figure faces +z
    bool arrived = false;
    bool fullSpeedSeen = false;
    float lastDistance = 8.0f;
    for (int i = 0; i < 400 && !arrived; ++i) {
        glm::quat before = f->transform().rotation();
        arrived = move->moveUpdate(target, 5.0f, 0.0f, ArriveMoveEnum::IMMDIATELY_STOP, false);
        EXPECT_LE(PlayerMove::angleBetween(before, f->transform().rotation()),
                  move->rotateSpd + 1e-3f);
        bool facing = glm::dot(f->transform().forward(), glm::vec3(0, 0, -1)) > 0.8f;
        if (!arrived) {
            EXPECT_LE(horizontalSpeed(), facing ? 5.001f : 2.501f) << i;
            fullSpeedSeen |= horizontalSpeed() > 4.9f;
        }
        engine.step();
        ASSERT_TRUE(finite(pos()));
        EXPECT_GE(pos().z, target.z - 0.01f) << "ran past the target";
        lastDistance = std::abs(pos().z - target.z);
    }
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(fullSpeedSeen);
    EXPECT_LT(lastDistance, 0.2f);  // the stopping window: two frames at full speed
    EXPECT_LT(horizontalSpeed(), 0.01f);
}

TEST_F(PlayerMoveTest, ArrivalKeepingDistanceAndPreDeceleration) {
    // At its own position: arrived at once, the velocity untouched.
    rig->setVelocity({0.5f, 0, 0});
    EXPECT_TRUE(move->moveUpdate(pos(), 5, 0, ArriveMoveEnum::PRE_DECELERATE, false));
    EXPECT_NEAR(rig->velocity().x, 0.5f, 1e-6f);
    // Keeping more distance than there is: arrived, turned one step toward the target.
    rig->setVelocity(glm::vec3(0.0f));
    EXPECT_TRUE(
        move->moveUpdate(pos() + glm::vec3(3, 0, 0), 5, 4, ArriveMoveEnum::PRE_DECELERATE, false));
    EXPECT_NEAR(f->transform().eulerAngles().y, 10.0f, 0.01f);
    // Half a metre ahead, facing it: half speed over the last metre.
    f->transform().setRotation(Transform::fromEuler({0, 0, 0}));
    EXPECT_FALSE(move->moveUpdate(pos() + glm::vec3(0, 0, 0.5f), 5, 0,
                                  ArriveMoveEnum::PRE_DECELERATE, false));
    EXPECT_NEAR(horizontalSpeed(), 2.5f, 1e-3f);
    EXPECT_FALSE(move->moveUpdate(pos() + glm::vec3(0, 0, 0.5f), 5, 0,
                                  ArriveMoveEnum::IMMDIATELY_STOP, false));
    EXPECT_NEAR(horizontalSpeed(), 5.0f, 1e-3f);
    // Within the stopping window (2 frames at 5 m/s: 0.167 m) the figure stops dead...
    EXPECT_TRUE(move->moveUpdate(pos() + glm::vec3(0, 0, 0.16f), 5, 0,
                                 ArriveMoveEnum::IMMDIATELY_STOP, false));
    EXPECT_NEAR(horizontalSpeed(), 0.0f, 1e-6f);
    // ...or, pre-decelerating, brakes by a twentieth.
    rig->setVelocity({0, 0, 2});
    EXPECT_TRUE(move->moveUpdate(pos() + glm::vec3(0, 0, 0.16f), 5, 0,
                                 ArriveMoveEnum::PRE_DECELERATE, false));
    EXPECT_NEAR(rig->velocity().z, 1.9f, 1e-5f);
    // A hair's breadth away gives a finite speed that lands on the target.
    EXPECT_TRUE(move->moveUpdate(pos() + glm::vec3(0, 0, 2e-5f), 5, 0,
                                 ArriveMoveEnum::IMMDIATELY_STOP, true));
    EXPECT_TRUE(finite(rig->velocity()));
}

TEST_F(PlayerMoveTest, ATurnBackKickSnapsToADirectionBehindByTheTwelfthFrame) {
    auto* helper = f->addComponent<TurnBackKickHelper>();
    helper->targetDir = {0, 0.5f, -1};
    int frames = 0;
    while (f->getComponent<TurnBackKickHelper>() && frames < 20) {
        engine.step();
        ++frames;
    }
    EXPECT_LE(frames, 13);  // added before the first frame: it starts with the next one
    EXPECT_NEAR(glm::dot(f->transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-3f);
    EXPECT_NEAR(f->transform().up().y, 1.0f, 1e-4f);
}

TEST_F(PlayerMoveTest, AnOverheadKickLeapsAndLandsBeforeTheHelperGoes) {
    auto* body = f->getComponent<BasePlayer>();
    f->addComponent<DaoGuaHelper>();
    engine.runFrames(6);
    EXPECT_GT(pos().y, 0.2f);
    EXPECT_FALSE(body->ground);
    EXPECT_TRUE(engine.runUntil([&] { return !f->getComponent<DaoGuaHelper>(); }, 3.0f));
    EXPECT_TRUE(body->ground);
    EXPECT_LT(pos().y, 0.05f);
}

}  // namespace
}  // namespace brv::test
