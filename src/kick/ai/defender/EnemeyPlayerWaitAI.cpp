/*
 * Hands over to the main state, reading delayMultipiler before setAI replaces this state and
 * scaling the new one's reaction time with it.
 */
#include "kick/ai/defender/EnemeyPlayerWaitAI.hpp"

#include "kick/ai/defender/EnemeyPlayerAI.hpp"

namespace brv {

void EnemeyPlayerWaitAI::resetAI() {
    const float multipiler = delayMultipiler;
    setAI<EnemeyPlayerAI>()->reactTimeMultiper *= multipiler;
}

}  // namespace brv
