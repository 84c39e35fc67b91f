#include <gtest/gtest.h>

#include "KickField.hpp"
#include "engine/input/Input.hpp"
#include "kick/shot/BallManuSpinControler.hpp"

namespace brv::test {
namespace {

// A ball 5 m up flying along +z after the shot, with the manual spin on it.
BallManuSpinControler* flying(KickField& f) {
    auto* spin = f.ballObject->addComponent<BallManuSpinControler>();
    f.engine.input().setScreenSize(720, 1280);
    f.engine.step();
    f.session->shooted = true;
    f.place({0, 5, 0});
    f.body->setVelocity({0, 0, 20});
    return spin;
}

TEST(ManuSpin, PushesTheFlyingBallSidewaysByTheLastPressedHalf) {
    {  // no press yet: toward -x
        KickField f;
        BallManuSpinControler* spin = flying(f);
        f.engine.runFrames(3);
        EXPECT_TRUE(spin->isWorking());
        EXPECT_LT(f.body->velocity().x, -0.5f);
    }
    {  // a press on the left half: toward +x, from the step after the press
        KickField f;
        BallManuSpinControler* spin = flying(f);
        f.engine.input().pointerDown(0, {100, 600});
        f.engine.step();
        f.engine.input().pointerUp(0, {100, 600});
        f.engine.step();  // the physics of this frame still sees the press
        EXPECT_FALSE(spin->isWorking());
        f.engine.runFrames(3);
        EXPECT_TRUE(spin->isWorking());
        EXPECT_GT(f.body->velocity().x, 0.5f);
    }
}

TEST(ManuSpin, HintRidesWithTheBallWhileThePushActs) {
    KickField f;
    BallManuSpinControler* spin = flying(f);
    ASSERT_NE(spin->hint(), nullptr);
    EXPECT_FALSE(spin->hint()->activeSelf()) << "hidden before the push acts";
    f.engine.runFrames(4);
    ASSERT_TRUE(spin->isWorking());
    GameObject* hint = spin->hint();
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_NEAR(glm::distance(hint->transform().position(), f.pos()), 0.0f, 0.5f);
    // The arrow shows first along the flight (+z) and swings to the push side (-x).
    const glm::vec3 arrow = hint->find("arrow")->transform().forward();
    EXPECT_LT(arrow.x, -0.5f);
    f.ball->grounded = true;
    f.engine.runFrames(2);
    EXPECT_FALSE(hint->activeSelf()) << "on the ground the push stops and the hint goes";
}

TEST(ManuSpin, HeightDecidesHowMuchAndTheGroundStopsIt) {
    KickField f;
    BallManuSpinControler* spin = flying(f);
    const float r = KickPhysics::kBallRadius;
    const std::pair<float, float> heights[] = {{r + 0.6f, 1.0f}, {r + 0.25f, 0.5f}, {r, 0.0f}};
    for (auto [y, ratio] : heights) {
        f.place({0, y, 0});
        EXPECT_NEAR(spin->getRatioByHeight(), ratio, 1e-5f);
    }
    f.ball->grounded = true;
    f.body->setVelocity({0, 0, 20});
    f.place({0, 3, 0});
    f.engine.runFrames(3);
    EXPECT_FALSE(spin->isWorking());
}

}  // namespace
}  // namespace brv::test
