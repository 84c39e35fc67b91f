#pragma once
// The real kick scene without a window, for the referee: the scene of the session's mode and
// level, built and set up, with helpers that put the ball in play where a test wants it and run
// the frames until the referee has decided. The screens the referee opens are recorded.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/NullRender.hpp"
#include "kick/ball/FakeDribblingBall.hpp"
#include "kick/ball/FakeMovingBall.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"

namespace brv::test {

// The screens asked for, by name, in order; offers are declined at once unless `offer`.
struct OpenedScreens final : KickSceneScreens {
    explicit OpenedScreens(std::vector<std::string>& log, bool offer = false)
        : log_(log), offer_(offer) {}
    void openLoading() override { log_.push_back("loading"); }
    bool openRewind() override { return opened("rewind") && offer_; }
    bool openRewindByAds() override { return opened("rewindByAds") && offer_; }
    void openNewRecord() override { log_.push_back("newRecord"); }
    void openArcadeResult() override { log_.push_back("arcadeResult"); }
    void openNextLevel() override { log_.push_back("nextLevel"); }
    void openTutoFinished() override { log_.push_back("tutoFinished"); }

private:
    bool opened(const char* name) {
        log_.push_back(name);
        return true;
    }
    std::vector<std::string>& log_;
    bool offer_;
};

inline void useNullRender(Engine& engine) {
    auto render = std::make_unique<NullRenderBackend>();
    render->setViewSize({540.0f, 960.0f});
    engine.setRender(std::move(render));
}

// Defines the kick scene as the game builds it, and an empty career scene.
inline void defineKickScenes(Engine& engine) {
    engine.defineScene("KickScene", [](Engine& e) { KickSceneBuilder::build(e); });
    engine.defineScene("LeagueScene", [](Engine&) {});
}

inline GameSession& session() { return *GameSession::instance; }
inline CheckIsGameOver& referee() { return *CheckIsGameOver::instance; }
inline GameObject& ballObject() { return *KickSceneObjects::ball(); }

// The kick scene is up and its referee has started from the placed ball.
inline bool kickSceneReady(const Engine& engine) {
    return engine.activeScene() == "KickScene" && GameSession::instance &&
           CheckIsGameOver::instance && CheckIsGameOver::instance->started();
}

// The ball at a point with a velocity, in play as after the user's kick. The user's player
// steps aside and lets go of it, and neither a dribble's look-alike ball nor the path of a ball
// rolling in moves it any more, so a shot leaves from there at once.
inline void ballInPlay(glm::vec3 at, glm::vec3 velocity = glm::vec3(0.0f)) {
    if (!session().teamMates.empty())
        if (GameObject* kicker = session().teamMates.front().get()) kicker->setActive(false);
    for (auto* fake : Engine::current().findObjectsOfType<FakeDribblingBall>())
        fake->updateRealBallPos = false;
    for (auto* moving : Engine::current().findObjectsOfType<FakeMovingBall>())
        moving->setEnabled(false);  // a ball rolling in on its path
    session().lastHitBallPlayer.reset();
    session().isDribble = false;  // as a dribbling kicker's shot ends the dribble
    GameObject& ball = ballObject();
    if (auto* collider = ball.getComponent<Collider>()) collider->setEnabled(true);
    // A dribble rolls the ball on a layer of its own, which meets only the ground.
    ball.setLayer(Engine::current().physics().layerNamed("ball"));
    auto* body = ball.getComponent<Rigidbody>();
    body->setIsKinematic(false);  // before the move, which a dynamic body then takes
    ball.transform().setPosition(at);
    body->setVelocity(velocity);
    body->setAngularVelocity(glm::vec3(0.0f));
    session().shooted = true;
    session().playerControlTime = 1;
}

// Takes every figure off the pitch, so a shot meets only the goal.
inline void clearPitch() {
    auto off = [](const Handle<GameObject>& f) {
        if (GameObject* o = f.get()) o->setActive(false);
    };
    for (const auto& f : session().enemeys) off(f);
    for (const auto& f : session().teamMates) off(f);
    if (GameObject* keeper = KickSceneObjects::keeper()) keeper->setActive(false);
    for (GameObject* dummy : Engine::current().findAllWithTag("model")) dummy->setActive(false);
}

// Where the set-up placed the ball.
inline glm::vec3 ballStart() { return ballObject().transform().position(); }

// A point on the ground well inside the active camera's view, at z.
inline glm::vec3 inView(float z) {
    const ACam* cam = InitScene::instance->enableCam();
    return {0.5f * (cam->getMinX(z) + cam->getMaxX(z)), KickPhysics::kBallRadius, z};
}

// Frames until the referee has decided, or -1 within the limit.
inline int framesUntilEnd(Engine& engine, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        engine.step();
        if (GameSession::instance && GameSession::instance->isEnd) return frame;
    }
    return -1;
}

// A kick scene of the current mode and level on its own engine.
struct RefereeScene {
    Engine engine;
    std::vector<std::string> screens;

    explicit RefereeScene(GameMode mode, int level = 1) {
        useNullRender(engine);
        defineKickScenes(engine);
        KickSceneScreens::install(std::make_unique<OpenedScreens>(screens));
        GameSession::mode = mode;
        GameSession::setLevel(level);
        engine.loadScene("KickScene");
        engine.runFrames(3);
        EXPECT_TRUE(kickSceneReady(engine));
    }
};

}  // namespace brv::test
