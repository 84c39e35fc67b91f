// The burst shown when a figure takes the ball: where it appears, how it moves, that it fades
// in time and goes at 1.2 s, and a scene without a ball.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/ball/KickField.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

using test::KickField;

GameObject* findEffect(Engine& engine) { return engine.find(GetBallEffect::kName); }

// The farthest a visible spark is from the burst's centre, in metres; -1 when none shows.
float sparkReach(GameObject& effect) {
    float far = -1.0f;
    for (size_t i = 0; i < effect.childCount(); ++i) {
        GameObject* c = effect.child(i);
        if (c->name() == "spark" && c->activeSelf())
            far = std::max(far, glm::length(c->transform().localPosition()));
    }
    return far;
}

TEST(GetBallEffect, BurstsAtTheBallThenFadesAndGoesAfterItsLife) {
    KickField f;
    f.place({2.0f, 0.6f, 20.0f});
    GetBallEffect::showAtBallAfter();
    EXPECT_EQ(findEffect(f.engine), nullptr) << "waits for the touch to land";
    f.engine.runFrames(1);
    GameObject* effect = findEffect(f.engine);
    ASSERT_NE(effect, nullptr);
    const glm::vec3 madeAt = effect->transform().position();
    EXPECT_LT(glm::length(madeAt - f.pos()), 0.01f);
    // It stays where it was made while the ball rolls on.
    f.body->setVelocity({4.0f, 0.0f, 0.0f});

    float lastReach = 0.0f;
    float lastRing = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {  // the first half second
        f.engine.runFrames(1);
        const float reach = sparkReach(*effect);
        const float ring = effect->find("ring")->transform().localScale().x;
        ASSERT_TRUE(std::isfinite(reach) && std::isfinite(ring));
        EXPECT_GE(reach, lastReach) << "sparks fly out, frame " << frame;
        EXPECT_GT(ring, lastRing) << "the ring widens, frame " << frame;
        lastReach = reach;
        lastRing = ring;
    }
    EXPECT_EQ(effect->transform().position(), madeAt);
    EXPECT_FALSE(effect->find("flash")->activeSelf()) << "the flash is the first to go";
    EXPECT_GT(lastReach, 0.5f * GetBallEffect::kSparkReach);

    f.engine.runFor(GetBallEffect::kShowSeconds - 0.5f + 0.05f);
    ASSERT_NE(findEffect(f.engine), nullptr);
    for (size_t i = 0; i < effect->childCount(); ++i)
        EXPECT_FALSE(effect->child(i)->activeSelf()) << effect->child(i)->name() << " faded";
    f.engine.runFor(GetBallEffect::kLifeSeconds - GetBallEffect::kShowSeconds);
    EXPECT_EQ(findEffect(f.engine), nullptr) << "gone 1.2 s after it came";
}

TEST(GetBallEffect, ScaleWidensTheWholeBurstAndABadScaleFallsBackToOne) {
    KickField f;
    GameObject* normal = GetBallEffect::show({0, 0, 0});
    GameObject* big = GetBallEffect::show({0, 0, 0}, 1.5f);
    GameObject* bad = GetBallEffect::show({0, 0, 0}, std::nanf(""));
    f.engine.runFrames(10);
    EXPECT_FLOAT_EQ(sparkReach(*big), 1.5f * sparkReach(*normal));
    EXPECT_FLOAT_EQ(big->find("ring")->transform().localScale().x,
                    1.5f * normal->find("ring")->transform().localScale().x);
    EXPECT_FLOAT_EQ(sparkReach(*bad), sparkReach(*normal));
}

TEST(GetBallEffect, NoBallInTheSceneShowsNothing) {
    Engine engine;
    test::LogCapture log;
    EXPECT_EQ(GetBallEffect::showAtBall(), nullptr);
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace brv
