/*
 * Takes one reading of the situation and turns it into the five numbers of a defender. Outside a
 * career kick four of them are fixed; slideTackeRatio goes by matchRunning instead, so it can
 * follow the opponent's ability in other modes too.
 */
#include "kick/ai/ability/InitEnemeyPlayerAbility.hpp"

#include <algorithm>

#include "kick/ai/ability/AbilityInputs.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"

namespace brv {

using In = AbilityInputs;

float InitEnemeyPlayerAbility::reactTime(const In& in) {
    if (!in.careerKick) return 0.75f;
    const float base = in.season == 1 && in.round <= 6 ? 1.125f : In::lerp(0.75f, 0.15f, in.A);
    // With A = 0.5 and a lead of 2 past the early rounds: 0.45 * 0.75 = 0.3375 s.
    return base * (in.lead ? In::leadFactor(*in.lead) : 1.0f);
}

float InitEnemeyPlayerAbility::taclePassReactDis(const In& in) {
    return in.careerKick ? In::lerp(5.0f, 8.0f, in.A) : 8.0f;
}

float InitEnemeyPlayerAbility::maxSpd(const In& in) {
    return in.careerKick ? In::lerp(4.0f, 4.8f, in.A) : 4.0f;
}

float InitEnemeyPlayerAbility::slideTackeRatio(const In& in) {
    // A below 1/3 ends at the floor: 0.25 * 0.6 = 0.15 becomes 0.2.
    return in.matchRunning ? std::clamp(in.A * 0.6f, 0.2f, 0.8f) : 0.5f;
}

float InitEnemeyPlayerAbility::collideBallNoReactTime(const In& in) {
    return in.careerKick ? In::lerp(0.8f, 0.35f, in.A) : 0.8f;
}

void InitEnemeyPlayerAbility::InitEnemeyPlayerAI(EnemeyPlayerAI& ai) {
    const In in = In::read();
    ai.reactTime = reactTime(in);
    ai.taclePassReactDis = taclePassReactDis(in);
    ai.maxSpd = maxSpd(in);
    ai.slideTackeRatio = slideTackeRatio(in);
    ai.collideBallNoReactTime = collideBallNoReactTime(in);
}

}  // namespace brv
