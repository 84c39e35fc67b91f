/*
 * Takes one reading of the situation and derives both slider ratios from it, so the two agree on
 * round, season and kind of kick.
 */
#include "kick/ai/ability/InitDribblingAIAiblity.hpp"

#include "kick/ai/ability/AbilityInputs.hpp"
#include "kick/ai/dribble/DribblingAI.hpp"

namespace brv {

using In = AbilityInputs;

float InitDribblingAIAiblity::dSliderGoodRatio(const In& in) {
    float base = 0.13f;
    if (in.careerLoaded && in.season == 1) base = in.round <= 5 ? 0.18f : 0.13f;
    // In round 3 of season 1 against A = 0.5, the base 0.18 moves halfway to 0.08, giving 0.13.
    return in.careerKick ? In::lerp(base, 0.08f, in.A) : base;
}

float InitDribblingAIAiblity::dSliderSlowRatio(const In& in) {
    float base = 0.8f;
    if (in.careerLoaded && in.season == 1) base = in.round <= 8 ? 0.45f : 0.8f;
    return in.careerKick ? In::lerp(base, 0.3f, in.dribbleSkill) : 0.3f;
}

void InitDribblingAIAiblity::InitDribblingAI(DribblingAI& ai) {
    const In in = In::read();
    ai.dSliderGoodRatio = dSliderGoodRatio(in);
    ai.dSliderSlowRatio = dSliderSlowRatio(in);
}

}  // namespace brv
