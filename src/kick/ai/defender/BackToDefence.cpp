/*
 * Swaps in the main state, then sets the delay factor on the returned instance.
 */
#include "kick/ai/defender/BackToDefence.hpp"

#include "kick/ai/defender/EnemeyPlayerAI.hpp"

namespace brv {

void BackToDefence::to(BaseAI& state, float reactTimeMultiper) {
    state.setAI<EnemeyPlayerAI>()->reactTimeMultiper = reactTimeMultiper;
}

}  // namespace brv
