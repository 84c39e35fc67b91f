#pragma once
// The whole kick scene of a challenge level without a window, with a finger: presses, moves
// and releases go through the engine's Input a frame at a time, as the window feeds them.

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"

namespace brv::test {

struct KickInputScene {
    Engine engine;
    DragBallDirtection* dragInput = nullptr;
    GameObject* ball = nullptr;

    // A challenge level from the table; `before` may set up another mode first.
    explicit KickInputScene(int level = 1, const std::function<void(Engine&)>& before = {}) {
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::setLevel(level);
        if (before) before(engine);
        KickSceneBuilder::build(engine);
        engine.runFrames(20);  // set up, and past the frames in which a press is not taken
        // A ball that comes to the kicker takes the drag only once he has it.
        engine.runUntil(
            [] { return !GameSession::instance || GameSession::instance->isFirstBallReady; }, 5.0f);
        dragInput = engine.findObjectOfType<DragBallDirtection>();
        ball = InitScene::instance->ball.get();
    }
    GameSession& session() const { return *GameSession::instance; }
    Input& input() { return engine.input(); }

    // Where the ball shows on the screen, in layout points.
    glm::vec2 ballOnScreen() const {
        Camera* cam = InitScene::instance->enableCam()->camera();
        return glm::vec2(cam->worldToScreenPoint(ball->transform().position()));
    }
    // A finger pressed at from, moved to `to` over the frames, and lifted there.
    void drag(glm::vec2 from, glm::vec2 to, int frames = 10, int finger = 0) {
        input().pointerDown(finger, from);
        engine.step();
        for (int i = 1; i <= frames; ++i) {
            input().pointerMove(finger, from + (to - from) * (float(i) / float(frames)));
            engine.step();
        }
        input().pointerUp(finger, to);
        engine.step();
    }
    // The usual kick: from the ball straight down the screen, toward the camera.
    void dragBack(float points = 200.0f) {
        const glm::vec2 at = ballOnScreen();
        drag(at, at - glm::vec2(0.0f, points));
    }
    void tapAt(glm::vec2 point) {
        input().pointerDown(0, point);
        engine.step();
        input().pointerUp(0, point);
        engine.step();
    }
    // Runs until the kicker has struck the ball: the taker's run-up and the release after the
    // tap take their time. At most five seconds.
    bool runUntilStruck(int maxFrames = 300) {
        auto* body = ball->getComponent<Rigidbody>();
        for (int i = 0; i < maxFrames; ++i) {
            if (session().shooted && glm::length(body->velocity()) > 1.0f) return true;
            engine.step();
        }
        return false;
    }
    TouchBallPanel* panel() const { return engine.findObjectOfType<TouchBallPanel>(); }
    // The screen point of the enlarged ball's centre moved by a share of its radius.
    glm::vec2 onBigBall(glm::vec2 share) const {
        TouchBallPanel* p = panel();
        BigBall* big = p->ball();
        const glm::vec2 centre{big->transform().localPosition()};
        return p->camera()->localToScreen(centre + share * big->ballRadius);
    }
};

}  // namespace brv::test
