/*
 * Replaces the launch speed and the ending of the base slide; the speed is drawn once, at launch,
 * and does not use spdRatio.
 */
#include "kick/ai/defender/SlideTacleAIForDribbling.hpp"

#include "engine/core/Random.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

float SlideTacleAIForDribbling::getSpd() {
    const bool lost = GameSession::instance && GameSession::instance->isLose();
    return lost ? Random::range(6.0f, 7.0f) : Random::range(5.0f, 6.0f);
}

void SlideTacleAIForDribbling::resetAI() { setAI<PlayerRestAI>(); }

}  // namespace brv
