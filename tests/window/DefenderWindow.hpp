#pragma once
// One defender and the ball on the pitch in a real window, seen from the side and a little
// behind, and pictures of it saved for the eye once a moment has come.

#include <functional>

#include "KickWindow.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {

struct DefenderWindow : KickWindow {
    GameSession* session = nullptr;
    GameObject* ball = nullptr;
    GameObject* defender = nullptr;

    // The defender stands at x with the ball 3 m to his right.
    explicit DefenderWindow(glm::vec3 facing, float x = 0.0f) {
        ball = pitchWithBall({x + 3, 0.11f, 30});
        session = GameSession::instance;
        session->shooted = true;
        defender = KickFigure::player({"defender", false, false, 5});
        defender->transform().setPosition({x, 0, 30});
        defender->transform().setRotation(Transform::lookRotation(facing));
        look({1.5f, 1.6f, 16}, {1.0f, 0.9f, 30});
        engine.runFrames(3);
    }
    SimpleAni* ani() const { return defender->find("body")->getComponent<SimpleAni>(); }

    // Steps until the condition holds (at most 4 s of play), then saves the picture.
    bool shoot(const char* name, const std::function<bool()>& until) {
        bool met = false;
        stepAndSave(name, until, 240, &met);
        return met;
    }
};

}  // namespace brv
