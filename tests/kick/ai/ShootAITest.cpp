// The kicker with the ball: he holds it, shoots on the drag, and the ball leaves his foot at the
// moment of contact with the kind of kick the touch point and the drag choose; then he recovers
// and hands over to the behaviour that suits the level.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "KickerField.hpp"
#include "engine/physics/Collider.hpp"
#include "kick/ai/celebrate/SmallCelebrateAI.hpp"
#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"
#include "kick/ai/kicker/PenaltyShootedAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ai/pass/GetPassBallAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/DaoGuaHelper.hpp"
#include "kick/level/LeagueLevelManager.hpp"

namespace brv::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

glm::vec3 heading(float degrees) {
    const float r = glm::radians(degrees);
    return {std::sin(r), 0.0f, std::cos(r)};
}

// How high that pose holds the ball, metres.
float holdHeight(TouchPoint touch) {
    return PoseLibrary::frame(*PoseLibrary::indexOf(ShootAI::holdPose(touch)), 0)
        .points[0]
        .second.y;
}

struct ShotCase {
    const char* name;
    TouchPoint touch;
    glm::vec3 dir;  // he faces +z
    float power;
    glm::vec2 tap;
    const char* animation;
    float release;  // seconds after the shot
    SHOOT_TYPE type;
    std::set<int> contact;  // the animation's frames with foot or head on the ball
};

TEST(ShootAI, HoldsTheBallAtThePoseOfItsTouchPointUntilTheDrag) {
    for (TouchPoint touch :
         {TouchPoint::TOP, TouchPoint::HIGH, TouchPoint::MIDDLE, TouchPoint::LOW}) {
        const char* pose = ShootAI::holdPose(touch);
        SCOPED_TRACE(pose);
        KickerField f(1.0f);
        f.kicker->addComponent<ShootAI>()->touchPoint = touch;
        f.engine.runFrames(2);
        EXPECT_EQ(f.ani->currentAniName(), pose);
        GameObject* hold = KickFigure::namedPoint(*f.kicker, pose, "holdPoint");
        ASSERT_NE(hold, nullptr);
        const glm::vec3 h = hold->transform().position();
        EXPECT_NEAR(f.pos().x, h.x, 1e-4f);
        EXPECT_NEAR(f.pos().z, h.z, 1e-4f);
        EXPECT_FLOAT_EQ(f.pos().y, 1.0f);  // the height stays
        EXPECT_TRUE(f.body->isKinematic());
        EXPECT_FALSE(f.ballObject->getComponent<Collider>()->enabled());
        EXPECT_TRUE(f.kicker->getComponent<Rigidbody>()->isKinematic());
        EXPECT_FALSE(f.kicker->find("triggers")->activeSelf());
        EXPECT_EQ(f.session->HoldingBallTeamMate().get(), f.kicker);
        EXPECT_EQ(f.session->lastHitBallPlayer.get(), f.kicker);
        // Without a drag nothing moves.
        const glm::vec3 before = f.pos();
        f.engine.runFor(1.0f);
        EXPECT_FALSE(f.release);
        EXPECT_EQ(f.pos(), before);
    }
}

TEST(ShootAI, ReleasesTheBallAtContactWithTheKindOfKickItsAnimationMakes) {
    // clang-format off
    const ShotCase cases[] = {
        // name, touch, drag, power, tap; animation, release, kind, contact frames
        {"overhead kick back over his head", TouchPoint::TOP, heading(180), 0.8f, {0, 0},
         "shoot_daogua", 0.1f, SHOOT_TYPE::BICYCLE, {2, 3}},
        {"header", TouchPoint::TOP, heading(0), 0.8f, {0, 0},
         "shoot_top", 0.1f, SHOOT_TYPE::HEAD, {2, 3}},
        {"chest-high volley", TouchPoint::HIGH, heading(5), 0.8f, {0, 0},
         "shoot_tall", 0.1f, SHOOT_TYPE::NORMAL, {2, 3}},
        {"thigh-high drive", TouchPoint::MIDDLE, heading(-5), 0.8f, {0, 0},
         "shoot_middle", 0.1f, SHOOT_TYPE::NORMAL, {2}},
        {"heel flick 175 degrees round", TouchPoint::MIDDLE, heading(175), 0.8f, {0, 0},
         "shoot_heel", 0.1f, SHOOT_TYPE::HEEL, {2}},
        {"curled low shot", TouchPoint::LOW, heading(5), 0.8f, {0.5f, -0.2f},
         "shoot_free", 0.15f, SHOOT_TYPE::NORMAL, {3}},
        {"light low shot", TouchPoint::LOW, heading(5), 0.6f, {0.3f, 0},
         "shoot_light", 0.1f, SHOOT_TYPE::NORMAL, {2}},
        {"low drive", TouchPoint::LOW, heading(-5), 0.7f, {0.3f, 0},
         "shoot_low", 0.18f, SHOOT_TYPE::NORMAL, {3}},
        {"curled heel flick", TouchPoint::LOW, heading(180), 0.8f, {0.5f, 0},
         "shoot_heel", 0.15f, SHOOT_TYPE::HEEL, {3}},
    };
    // clang-format on
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        KickerField f(holdHeight(c.touch));
        f.kicker->addComponent<ShootAI>()->touchPoint = c.touch;
        f.engine.runFrames(2);
        const glm::vec3 held = f.pos();
        f.drag(c.dir, c.power, c.tap);
        EXPECT_TRUE(f.session->shooting);
        EXPECT_TRUE(f.body->isKinematic()) << "held until the contact";
        f.runUntil([&] { return f.release.has_value(); }, 1.0f);
        ASSERT_TRUE(f.release);
        EXPECT_EQ(f.release->animation, c.animation);
        EXPECT_GE(f.release->after, c.release - 1e-4f);
        EXPECT_LT(f.release->after, c.release + kFrame);
        EXPECT_TRUE(c.contact.count(f.release->frame)) << "frame " << f.release->frame;
        // The kicking foot (the head for a header) is on the ball where he held it: the
        // left foot when the clip is mirrored.
        const Release& r = *f.release;
        const float side =
            f.kicker->find(std::string("body/") + c.animation)->transform().localScale().x;
        const glm::vec3 striker = std::string(c.animation) == "shoot_top" ? r.head
                                  : side < 0.0f                           ? r.footL
                                                                          : r.footR;
        EXPECT_NEAR(glm::distance(striker, held) - KickPhysics::kBallRadius, 0.0f, 0.05f);
        EXPECT_NEAR(glm::length(f.release->velocity - f.launchVelocity(c.type)), 0.0f, 1e-3f);
        EXPECT_FALSE(f.session->shooting);
        EXPECT_FALSE(f.session->isPlayerNotShooted);
        // He faces the shot (away from it for the heel), with the kicking leg on its side.
        const glm::vec3 facing = f.kicker->transform().forward();
        const bool heel = std::string(c.animation) == "shoot_heel";
        if (std::string(c.animation) != "shoot_daogua") {
            EXPECT_NEAR(glm::dot(facing, heel ? -c.dir : c.dir), 1.0f, 1e-3f);
        }
        EXPECT_EQ(side, glm::dot(c.dir, glm::vec3(1, 0, 0)) < 0.0f ? 1.0f : -1.0f);
    }
}

// Turning to a shot far off his facing, he steps round the ball he holds: it stays at his pose's
// hold point, and leaves along the shot instead of through his own body.
TEST(ShootAI, ASideShotTurnsHimAboutTheBallHeHolds) {
    for (float side : {90.0f, -100.0f}) {
        SCOPED_TRACE(side);
        KickerField f(holdHeight(TouchPoint::MIDDLE));
        f.kicker->addComponent<ShootAI>()->touchPoint = TouchPoint::MIDDLE;
        f.engine.runFrames(2);
        const glm::vec3 held = f.pos();
        const glm::vec3 dir = heading(side);
        f.drag(dir, 0.5f, {0, 0});
        EXPECT_NEAR(glm::length(f.pos() - held), 0.0f, 1e-4f) << "the ball stays put";
        GameObject* hold = KickFigure::namedPoint(*f.kicker, "stopBall_middle", "holdPoint");
        const glm::vec3 h = hold->transform().position();
        EXPECT_NEAR(glm::length(glm::vec2(h.x - held.x, h.z - held.z)), 0.0f, 0.05f);
        ASSERT_TRUE(f.runUntil([&] { return f.release.has_value(); }, 1.0f));
        f.engine.runFrames(10);
        const glm::vec3 v = f.body->velocity();
        EXPECT_GT(glm::dot(glm::normalize(glm::vec3(v.x, 0, v.z)), dir), 0.95f)
            << "it flies on along the shot";
    }
}

TEST(ShootAI, TheLightShotHalvesHisSpeedAndTheOverheadKickLiftsHim) {
    {
        KickerField f;
        f.hold<ShootAI>();
        auto* rig = f.kicker->getComponent<Rigidbody>();
        rig->setIsKinematic(false);
        rig->setVelocity({0, 0, 2});
        f.drag(heading(0), 0.5f, {0, 0});
        EXPECT_NEAR(rig->velocity().z, 1.0f, 1e-4f);
    }
    KickerField f(2.2f);
    f.kicker->addComponent<ShootAI>()->touchPoint = TouchPoint::TOP;
    f.engine.runFrames(2);
    f.drag(heading(180), 0.8f, {0, 0});
    EXPECT_NE(f.kicker->getComponent<DaoGuaHelper>(), nullptr);
}

// One shot through to the next state, for a level of that kind.
struct HandOver {
    KickerField f;
    ShootAI* shot = nullptr;
    explicit HandOver(std::optional<KickType> kind, GameMode mode = GameMode::LEAGUE) {
        GameSession::mode = mode;
        if (kind) {
            LevelDataCondition c;
            c.kickType = *kind;
            LeagueLevelManager::generate(c);
        }
        shot = f.hold<ShootAI>();
        shot->touchPoint = TouchPoint::LOW;
    }
    // By default a soft low drive across the pitch, which decides nothing for seconds.
    void shoot(glm::vec3 dir = heading(90), glm::vec2 tap = {0.1f, -0.5f}) {
        f.drag(dir, 0.2f, tap);
    }
};

TEST(ShootAI, AfterTheShotHeRecoversAndHandsOverToTheBehaviourOfTheLevel) {
    {
        SCOPED_TRACE("open play: a teammate who reacts at once");
        HandOver h(KickType::NORMAL);
        h.shoot();
        h.f.engine.runFor(0.25f);
        EXPECT_TRUE(h.shot->isShooting());
        EXPECT_FALSE(h.shot->stateResumed());
        h.f.engine.runFor(1.0f);
        auto* next = h.f.state<FriendPlayerAI>();
        ASSERT_NE(next, nullptr);
        EXPECT_FLOAT_EQ(next->reactTimeScale, 0.01f);
        EXPECT_EQ(h.f.state<ShootAI>(), nullptr);
        EXPECT_TRUE(h.f.kicker->find("triggers")->activeSelf());
        EXPECT_FALSE(h.f.ani->paused);
        EXPECT_FALSE(h.f.kicker->getComponent<BasePlayer>()->disableAni);
    }
    {
        SCOPED_TRACE("a pass level: he becomes a receiver");
        HandOver h(KickType::PASS);
        h.shoot();
        h.f.engine.runFor(1.2f);
        EXPECT_NE(h.f.state<GetPassBallAI>(), nullptr);
    }
    for (KickType setPiece : {KickType::PENALTY, KickType::FREEKICK}) {
        SCOPED_TRACE("a set piece: he waits for the outcome");
        HandOver h(setPiece);
        h.shoot();
        h.f.engine.runFor(1.2f);
        EXPECT_NE(h.f.state<PenaltyShootedAI>(), nullptr);
    }
}

TEST(ShootAI, InTheAcademyHeKeepsTheStateUntilTheAttemptIsDecided) {
    HandOver h(std::nullopt, GameMode::ACADEMY);
    h.shoot();
    h.f.engine.runFor(1.5f);
    ASSERT_TRUE(h.shot->stateResumed());
    EXPECT_EQ(h.f.state<ShootAI>(), h.shot);
    h.f.session->setIsWin(true);
    h.f.engine.runFrames(3);
    EXPECT_EQ(h.f.state<ShootAI>(), nullptr);
    // Through the teammate's main state to the academy's goal reaction.
    EXPECT_NE(h.f.state<SmallCelebrateAI>(), nullptr);
}

TEST(ShootAI, ANewTouchPendingFreezesHimAsATeammate) {
    HandOver h(std::nullopt, GameMode::ACADEMY);
    h.shoot();
    h.f.engine.runFor(1.5f);
    h.f.session->shooted = false;  // the kick is paused for the next touch
    h.f.engine.runFrames(2);
    EXPECT_NE(h.f.state<FriendPlayerWaitAI>(), nullptr);
}

TEST(ShootAI, AHeelFlickHandsOverWithoutTheRecoveryChecks) {
    HandOver h(KickType::NORMAL);
    h.shot->touchPoint = TouchPoint::MIDDLE;
    h.shoot(heading(170), {0, 0});
    h.f.engine.runFor(0.5f);
    EXPECT_EQ(h.shot->shootAniName(), "shoot_heel");
    h.f.engine.runFor(0.6f);
    EXPECT_NE(h.f.state<FriendPlayerAI>(), nullptr);
}

TEST(ShootAI, GetsUpWithAHalfTurnAfterTheOverheadKick) {
    HandOver h(KickType::NORMAL);
    h.f.place(KickerField::kSpot + glm::vec3(0, 2.2f, 0.8f));
    h.shot->touchPoint = TouchPoint::TOP;
    h.shoot(heading(180), {0, 0});
    const glm::vec3 facing = h.f.kicker->transform().forward();
    // The kick's six frames, then 0.4 s on the ground.
    h.f.runUntil([&] { return h.f.ani->currentAniName() == "getup"; }, 1.5f);
    ASSERT_EQ(h.f.ani->currentAniName(), "getup");
    EXPECT_NEAR(glm::dot(h.f.kicker->transform().forward(), facing), -1.0f, 1e-3f);
    h.f.engine.runFor(1.5f);
    EXPECT_NE(h.f.state<FriendPlayerAI>(), nullptr);
}

TEST(ShootAI, ASecondShotWhileHeStrikesIsIgnored) {
    HandOver h(KickType::NORMAL);
    h.shoot();
    h.f.engine.runFrames(2);
    int launches = 0;
    h.f.shot->launched.connect([&] { ++launches; });
    h.shoot();
    h.f.engine.runFor(0.5f);
    EXPECT_EQ(launches, 1);
    EXPECT_NEAR(glm::length(h.f.release->velocity - h.f.launchVelocity(SHOOT_TYPE::NORMAL)), 0.0f,
                1e-3f);
}

TEST(ShootAI, AStateReplacedBeforeContactReleasesNothing) {
    HandOver h(KickType::NORMAL);
    h.shoot();
    h.f.engine.runFrames(2);
    h.f.engine.destroy(h.shot);  // the attempt ended meanwhile
    h.f.engine.runFor(1.0f);
    EXPECT_FALSE(h.f.release);
    EXPECT_TRUE(h.f.body->isKinematic());
}

}  // namespace
}  // namespace brv::test
