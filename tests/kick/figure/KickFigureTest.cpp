#include <gtest/gtest.h>

#include <map>

#include "FigureScene.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ball/BallTrigger.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureRig.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv::test {
namespace {

// A state that drives the body's velocity each frame, as a running state would.
struct Mover : BaseAI {
    glm::vec3 velocity{0.0f};
    void onUpdate() override {
        if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setVelocity(velocity);
    }
};

using KickFigureTest = FigureScene;

TEST_F(KickFigureTest, EachRoleHasItsBodyAnimationsTriggersAndColliders) {
    LeagueClothesSession::myKit = 5;
    LeagueClothesSession::enemeyKit = 6;
    GameObject* mate = KickFigure::player({"mate", true, false, 1});
    GameObject* defender = KickFigure::player({"defender", false, false, 2});
    GameObject* keeper = KickFigure::keeper({"keeper", false, false, 3});
    engine.runFrames(2);
    auto& world = engine.physics();
    EXPECT_EQ(mate->layer(), world.layerNamed("friend"));
    EXPECT_EQ(defender->layer(), world.layerNamed("enemey"));
    EXPECT_EQ(mate->tag(), "player");
    EXPECT_EQ(keeper->tag(), "keeper");
    EXPECT_TRUE(mate->getComponent<BasePlayer>()->isFriend());
    EXPECT_FALSE(keeper->getComponent<BaseKeeper>()->isFriend());
    EXPECT_TRUE(keeper->getComponent<BaseKeeper>()->isKeeper);
    auto kit = [](GameObject* f) {
        return f->find("model")->getComponent<ClothManager>()->clothID;
    };
    EXPECT_EQ(kit(mate), 5);
    EXPECT_EQ(kit(defender), 6);
    EXPECT_EQ(kit(keeper), 0);  // in every mode
    for (GameObject* f : {mate, defender, keeper}) {
        SCOPED_TRACE(f->name());
        EXPECT_EQ(f->find("body")->getComponent<SimpleAni>()->aniList.size(), 94u);
        EXPECT_NE(f->getComponent<CapsuleCollider>(), nullptr);
        EXPECT_NE(f->getComponent<PlayerMove>(), nullptr);
        auto triggers = f->find("triggers")->getComponentsInChildren<BallTrigger>();
        ASSERT_EQ(triggers.size(), 1u);
        EXPECT_TRUE(triggers[0]->topPoint && triggers[0]->highPoint && triggers[0]->middlePoint);
        // The origin is at the feet: a figure set on the pitch stays standing on it.
        EXPECT_NEAR(f->transform().position().y, 0.0f, 0.05f);
    }
    EXPECT_EQ(mate->getComponent<BasePlayer>()->triggers.size(), 1u);
    EXPECT_NE(keeper->find("body/pick_low/0/holdPoint"), nullptr);
    // The poses played with the capsule off carry colliders: the keeper's leaps and low save,
    // a defender's slide and tackles.
    EXPECT_EQ(mate->find("body/jumpBack/0")->getComponentsInChildren<SphereCollider>(true).size(),
              0u);
    EXPECT_EQ(keeper->find("body/jumpBack/0")->getComponentsInChildren<SphereCollider>(true).size(),
              5u);
    EXPECT_NE(keeper->find("body/save_low/0/poseTrunk"), nullptr);
    EXPECT_NE(keeper->find("body/saveBack/0/poseHandL"), nullptr);
    EXPECT_NE(defender->find("body/slideTacle/0/poseFootR"), nullptr);
    EXPECT_NE(defender->find("body/taclePlayer2/0/poseTrunk"), nullptr);
    EXPECT_EQ(keeper->find("body/slideTacle/0/poseTrunk"), nullptr);
}

TEST_F(KickFigureTest, TheTriggersTellTheBallsHeightAndSwitchOffTogether) {
    GameObject* mate = KickFigure::player({"mate", true, false, 1});
    engine.runFrames(2);
    BallTrigger* zone = mate->getComponent<BasePlayer>()->triggers[0];
    GameObject* ball = engine.createObject("probe");
    const std::pair<float, TouchPoint> cases[] = {{0.3f, TouchPoint::LOW},
                                                  {1.0f, TouchPoint::MIDDLE},
                                                  {1.6f, TouchPoint::HIGH},
                                                  {2.45f, TouchPoint::TOP}};
    for (auto [height, expected] : cases) {
        ball->transform().setPosition({0.0f, height, 0.0f});
        EXPECT_EQ(zone->getTouchPoint(ball->transform()), expected) << height;
    }
    mate->getComponent<BasePlayer>()->toogleBallTriggers(false);
    EXPECT_FALSE(zone->isActiveAndEnabled());
}

TEST_F(KickFigureTest, AFieldPlayerRunsAbove1Point2AndJumpsOnlyRisingFasterThan1) {
    GameObject* f = KickFigure::player({"mate", true, false, 1});
    auto* mover = f->addComponent<Mover>();
    auto* body = f->getComponent<BasePlayer>();
    auto* ani = f->find("body")->getComponent<SimpleAni>();
    engine.runFrames(3);
    const std::string stand = "stand" + std::to_string(body->standDex);
    EXPECT_GE(body->standDex, 1);
    EXPECT_LE(body->standDex, 4);
    struct Case {
        glm::vec3 v;
        bool grounded;
        std::string expected;
    };
    // The air cases come last: a figure sent upward leaves the ground for real.
    const Case cases[] = {{{1.2f, 0, 0}, true, stand},  {{1.21f, 0, 0}, true, "run"},
                          {{0.1f, 0, 0}, true, stand},  {{0, 0, 1.5f}, true, "run"},
                          {{0, 1.0f, 0}, false, "run"}, {{0, 1.01f, 0}, false, "jump"}};
    for (const Case& c : cases) {
        mover->velocity = c.v;
        body->ground = c.grounded;
        engine.step();
        EXPECT_EQ(ani->currentAniName(), c.expected) << c.v.x << " " << c.v.y;
    }
    body->ground = true;
    body->keepAlert = true;
    mover->velocity = glm::vec3(0.0f);
    engine.step();
    body->ground = true;
    engine.step();
    EXPECT_EQ(ani->currentAniName(), "alert");
    // A state that owns the animation keeps it.
    body->disableAni = true;
    mover->velocity = {3, 0, 0};
    engine.step();
    EXPECT_EQ(ani->currentAniName(), "alert");
    EXPECT_FALSE(body->running());
}

TEST_F(KickFigureTest, AKeeperStandsSixFramesBeforeHeMayRunAgain) {
    GameObject* k = KickFigure::keeper({"keeper", false, true, 3});
    auto* mover = k->addComponent<Mover>();
    auto* ani = k->find("body")->getComponent<SimpleAni>();
    mover->velocity = {0, 0, 3};
    engine.runFrames(8);  // he stands at start, and so for six frames
    ASSERT_EQ(ani->currentAniName(), "run");
    mover->velocity = {0, 0, 0};
    engine.step();
    ASSERT_EQ(ani->currentAniName(), "stand");
    mover->velocity = {0, 0, 3};
    int standing = 1;
    for (int i = 0; i < 10 && ani->currentAniName() == "stand"; ++i) {
        engine.step();
        if (ani->currentAniName() == "stand") ++standing;
    }
    EXPECT_EQ(standing, 6);
    EXPECT_EQ(ani->currentAniName(), "run");
}

TEST_F(KickFigureTest, ControlPosesTurnTheFigureOnlyForHighBalls) {
    GameObject* f = KickFigure::player({"mate", true, false, 1});
    engine.runFrames(2);
    auto* body = f->getComponent<BasePlayer>();
    glm::quat turned = Transform::fromEuler({0, 90, 0});
    body->stopBall(TouchPoint::MIDDLE, turned);
    EXPECT_NEAR(f->transform().eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_EQ(body->ani()->currentAniName(), "stopBall_middle");
    EXPECT_TRUE(body->disableAni);
    body->stopBall(TouchPoint::TOP, turned);
    EXPECT_NEAR(f->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(body->ani()->currentAniName(), "stopBall_top");
    // The ball is held at the point of the frame on show.
    GameObject* hold = KickFigure::namedPoint(*f, "stopBall_top", "holdPoint");
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->parent(), body->ani()->getCurrentAniObj());
    EXPECT_EQ(
        KickFigure::namedPoint(*f, "pick_low", "holdPoint")->parent(),
        f->find("body/pick_low/" + std::to_string(f->find("body/pick_low")->childCount() - 1)));
    EXPECT_EQ(KickFigure::namedPoint(*f, "run", "holdPoint"), nullptr);
    EXPECT_EQ(KickFigure::namedPoint(*f, "no such pose", "holdPoint"), nullptr);
}

TEST_F(KickFigureTest, DisappointmentDrawsFromEachSidesPosesOrStands) {
    Random::seed(7);
    for (bool isFriend : {true, false}) {
        std::map<std::string, int> seen;
        for (int i = 0; i < 400; ++i) {
            GameObject* f = engine.createObject("f");
            GameObject* b = GameObject::create("body", f);
            auto* ani = b->addComponent<SimpleAni>();
            for (const char* n : {"stand1", "disapoint1", "disapoint2", "disapoint3", "disapoint4",
                                  "disapoint5", "disapoint6"})
                ani->aniList.push_back(AniSnap{{}, n});
            auto* body = f->addComponent<BasePlayer>();
            body->setIsFriend(isFriend);
            body->disapoint();
            EXPECT_TRUE(body->disableAni);
            ++seen[ani->currentAniName()];
            body->disapoint();  // a second call while the pose shows changes nothing
            engine.destroy(f);
        }
        engine.step();
        EXPECT_NEAR(seen["stand1"], 100, 30) << isFriend;
        EXPECT_EQ(seen.count("disapoint5") + seen.count("disapoint6"), isFriend ? 0u : 2u);
        EXPECT_GT(seen["disapoint4"], 0);
    }
}

TEST_F(KickFigureTest, AMirroredPoseDrawsAndCollidesOnTheOtherSide) {
    GameObject* k = KickFigure::keeper({"keeper", false, true, 3});
    engine.runFrames(2);
    auto* ani = k->find("body")->getComponent<SimpleAni>();
    k->getComponent<BaseKeeper>()->disableAni = true;
    ani->playAni("save_low");
    engine.step();
    GameObject* frame = ani->getCurrentAniObj();
    ASSERT_EQ(frame, k->find("body/save_low/0"));
    glm::vec3 hand = frame->find("poseHandL")->transform().position() - k->transform().position();
    EXPECT_TRUE(frame->find("poseHandL")->getComponent<SphereCollider>()->isActiveAndEnabled());
    EXPECT_FALSE(k->find("body/jumpBack/0/poseHandL")->activeInHierarchy());
    bool mirrored = true;
    ASSERT_NE(k->find("model")->getComponent<FigureRig>()->shownFrame(&mirrored), nullptr);
    EXPECT_FALSE(mirrored);
    k->find("body/save_low")->transform().setLocalScale({-1, 1, 1});
    engine.step();
    k->find("model")->getComponent<FigureRig>()->shownFrame(&mirrored);
    EXPECT_TRUE(mirrored);
    glm::vec3 flipped =
        frame->find("poseHandL")->transform().position() - k->transform().position();
    EXPECT_GT(std::abs(hand.x), 0.2f);
    EXPECT_NEAR(flipped.x, -hand.x, 0.05f);
}

TEST_F(KickFigureTest, AKeeperLyingOnTheGroundIsDampedAndAStandingOneIsNot) {
    auto slideFor = [&](float tiltDegrees) {
        GameObject* k = KickFigure::keeper({"keeper", false, true, 3});
        k->transform().setPosition({0, tiltDegrees > 45 ? 0.4f : 0.0f, 0});
        k->transform().setRotation(Transform::fromEuler({0, 0, tiltDegrees}));
        engine.runFrames(3);
        auto* rig = k->getComponent<Rigidbody>();
        rig->setVelocity({4, 0, 0});
        engine.runFrames(20);
        float speed = glm::length(rig->velocity());
        engine.destroy(k);
        engine.step();
        return speed;
    };
    float lying = slideFor(90.0f), standing = slideFor(0.0f);
    EXPECT_LT(lying, 0.3f);
    EXPECT_GT(standing, 1.5f);  // ground friction alone
}

}  // namespace
}  // namespace brv::test
