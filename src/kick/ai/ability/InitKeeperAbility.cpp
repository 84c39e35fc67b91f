#include "kick/ai/ability/InitKeeperAbility.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "kick/ai/ability/AbilityInputs.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ai/keeper/KeeperHoldBallAI.hpp"

namespace brv {
namespace {

using In = AbilityInputs;

// The reaction delay a career kick starts from: quicker keepers in the upper divisions of a
// league competition.
float careerBase(const In& in) {
    if (!in.leagueEncounter) return InitKeeperAbility::kBaseReactDelay;
    if (in.difficulty == 2) return 0.58f;
    if (in.difficulty == 3) return 0.43f;
    return InitKeeperAbility::kBaseReactDelay;
}

// A free kick early in the first season gives the user more time, but never a keeper slower
// than a random 0.1..0.35 s when the opponent is strong.
float careerFreeKick(const In& in, float delay) {
    if (in.season == 1 && in.round <= 10) delay *= 1.2f;
    if (in.season == 1 && in.round <= 7) delay *= 1.2f;
    if (delay < 0.35f) delay = Random::range(0.1f, 0.35f);
    return delay;
}

}  // namespace

float InitKeeperAbility::scoreFactor(const In& in) {
    if (!in.careerKick || !in.lead) return 1.0f;
    const int behind = -*in.lead;
    if (in.season <= 2 && in.round <= 8 && behind >= 1) return behind >= 2 ? 1.35f : 1.2f;
    if (in.season >= 2 || in.round >= 4) return In::leadFactor(*in.lead);
    return 1.0f;
}

float InitKeeperAbility::reactDelay(const In& in) {
    float base = kBaseReactDelay;
    float delay = kBaseReactDelay;
    if (in.careerKick) {
        base = careerBase(in);
        delay = In::lerp(base, 0.1f, in.A);
        if (in.freeKick) delay = careerFreeKick(in, delay);
    } else if (in.academy) {
        delay = In::lerp(kBaseReactDelay, 0.1f, in.g);
    }
    if (in.corner) delay *= 0.35f;
    delay *= in.multiplier;
    if (delay <= base) delay += Random::range(0.0f, 0.2f);
    return delay * scoreFactor(in);
}

float InitKeeperAbility::maxRunSpd(const In& in) {
    if (in.careerKick) return In::lerp(3.4f, 4.25f, in.A);
    if (in.academy) return In::lerp(3.4f, 4.25f, in.g);
    return 3.4f;
}

float InitKeeperAbility::maxJumpSpd(const In& in) {
    if (in.careerKick) return In::lerp(5.5f, 6.5f, in.A);
    if (in.academy) return In::lerp(5.5f, 6.5f, in.g);
    return 6.0f;
}

float InitKeeperAbility::reactDis(const In& in) {
    if (in.careerKick) {
        // Early in the first season the keeper waits for the ball to come close.
        if (in.season == 1 && in.round <= 10)
            return std::clamp((static_cast<float>(in.round) + 9.0f) / 2.2f, 5.0f, 9.0f);
        return std::clamp(In::lerp(9.0f, 16.0f, in.A) * Random::range(0.8f, 1.0f), 9.0f, 16.0f);
    }
    if (in.academy) return In::lerp(9.0f, 16.0f, in.g);
    return 12.5f;
}

float InitKeeperAbility::holdBallSpd(const In& in) {
    const float luck = Random::range(0.8f, 1.2f);
    if (in.careerKick) return luck * In::lerp(16.0f, 30.0f, in.A);
    if (in.academy) return luck * In::lerp(16.0f, 30.0f, in.g);
    return luck * 16.0f;
}

void InitKeeperAbility::init(KeeperAI& ai) {
    const In in = In::read();
    ai.reactDelay = reactDelay(in);
    ai.maxRunSpd = maxRunSpd(in);
    ai.maxJumpSpd = maxJumpSpd(in);
    ai.reactDis = reactDis(in);
}

void InitKeeperAbility::initHoldBallSpd(KeeperHoldBallAI& ai) {
    ai.holdBallSpd = holdBallSpd(In::read());
}

}  // namespace brv
