/*
 * Chooses the wind once at start, sets the arrow from it and keeps its strength for the fan, which
 * update() turns a little further each frame.
 */
#include "kick/ball/WindPanel.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
const bool registered = GlobalState::add("WindPanel", [] { WindPanel::replayWind.reset(); });
const glm::vec3 kViewAxis{0, 0, 1};
}  // namespace

void WindPanel::start() {
    const bool replay = GameSession::isReplay || GameSession::mode == GameMode::REPLAY;
    // A replay without a recorded wind falls back to the level's.
    if (replay && replayWind) {
        windVel = *replayWind;
    } else if (auto level = LevelManager::instance().getDataByLevel(GameSession::level())) {
        windVel = level->windVel;
    }
    _magnitude = glm::length(windVel);
    if (GameObject* a = arrow.get()) {
        // Wind (0, 0, 1) gives 90 degrees and (-1, 0, 0) gives 180.
        const float degrees = glm::degrees(std::atan2(windVel.z, windVel.x));
        a->transform().setLocalRotation(glm::angleAxis(glm::radians(degrees), kViewAxis));
    }
    if (_magnitude == 0.0f) gameObject().setActive(false);
}

void WindPanel::update() {
    GameObject* f = fan.get();
    if (!f) return;
    // Wind 0.4 over a 0.02 s frame turns the fan 0.88 degrees; scaling by the frame time keeps its
    // speed independent of the frame rate.
    const float turn = _magnitude * kFanDegreesPerWind * engine().clock().deltaTime;
    f->transform().setLocalRotation(f->transform().localRotation() *
                                    glm::angleAxis(glm::radians(turn), kViewAxis));
}

}  // namespace brv
