#include <gtest/gtest.h>

#include "KickField.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/ball/FakeDribblingBall.hpp"
#include "kick/ball/FakeMovingBall.hpp"

namespace brv::test {
namespace {

bool shown(GameObject& ball) { return ball.getComponent<MeshRenderer>()->enabled(); }

TEST(FakeBalls, AComingBallCarriesTheRealOneAndHandsItOver) {
    KickField f;
    const float r = KickPhysics::kBallRadius;
    FakeMovingBall* fake = FakeMovingBall::create({0, 0.1f, 20}, {0, 0, 30});
    fake->time = 1.0f;  // a level without its own coming time keeps this
    Handle<GameObject> fakeObject = &fake->gameObject();
    f.engine.runFrames(2);
    // Started below its radius: bounced up in its first step.
    EXPECT_GE(fakeObject->transform().position().y, r - 0.01f);
    EXPECT_FALSE(shown(*f.ballObject));
    f.engine.runFrames(30);
    EXPECT_NEAR(glm::length(f.pos() - fakeObject->transform().position()), 0.0f, 1e-3f);
    ASSERT_TRUE(f.runUntil([&] { return fake->handedOver(); }, 1.0f));
    // The clock already stood at two frames when the fake was made, so a hand-over at 95% of the 1
    // s run falls at about 0.98 s. By then the ball has covered 9.5 of its 10 m, which puts it
    // near z = 29.5.
    EXPECT_NEAR(f.engine.clock().time, 0.95 + 2 / 60.0, 0.04);
    EXPECT_NEAR(f.session->lastBallVel.z, 10.0f, 1e-4f);  // 10 m in 1 s
    EXPECT_NEAR(f.pos().z, 29.6f, 0.3f);
    EXPECT_TRUE(shown(*f.ballObject));
    f.engine.runFor(1.6f);
    EXPECT_FALSE(fakeObject) << "the spent fake goes 1.5 s after the hand-over";
}

TEST(FakeBalls, ADribbledBallEndsAheadOfTheFakeWithItsColliderOff) {
    KickField f;
    FakeDribblingBall* fake = FakeDribblingBall::create(f.pos(), {2, 0, 30.5f}, 1.0f);
    Handle<GameObject> fakeObject = &fake->gameObject();
    f.engine.runFrames(30);
    EXPECT_FALSE(shown(*f.ballObject));
    EXPECT_FALSE(f.ballObject->getComponent<SphereCollider>()->enabled());
    EXPECT_NEAR(glm::length(f.pos() - fakeObject->transform().position()), 0.0f, 1e-3f);
    // The run lasts 1 s, so the displacement is also the expected velocity.
    const glm::vec3 run = glm::vec3(2, 0, 30.5f) - glm::vec3(0, KickPhysics::kBallRadius, 25.5f);
    EXPECT_NEAR(glm::length(f.session->lastBallVel - run), 0.0f, 1e-4f);
    // 70 frames in total, about 1.17 s, which is past the end of the run.
    f.engine.runFrames(40);
    EXPECT_FALSE(fakeObject);
    EXPECT_TRUE(shown(*f.ballObject));
    EXPECT_FALSE(f.ballObject->getComponent<SphereCollider>()->enabled());
    // The real ball is set 0.1 m beyond the target along the ground direction of the run: about
    // (2.037, 30.593) in x and z.
    const glm::vec3 ahead = glm::vec3(2, 0, 30.5f) + glm::normalize(glm::vec3(2, 0, 5)) * 0.1f;
    EXPECT_NEAR(f.pos().x, ahead.x, 1e-4f);
    EXPECT_NEAR(f.pos().z, ahead.z, 1e-4f);
}

}  // namespace
}  // namespace brv::test
