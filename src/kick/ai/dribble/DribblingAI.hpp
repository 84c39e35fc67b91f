#pragma once
// The user's player in the dribbling challenge, steered by the dribble slider. How hard the
// slider is comes from InitDribblingAIAiblity when it starts.
// TODO: the dribbling behaviour; for now only the values its difficulty sets.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class DribblingAI : public BaseAI {
public:
    float dSliderGoodRatio = 0.13f;  // width of the slider's good zone, share of the slider
    float dSliderSlowRatio = 0.8f;   // the slider's speed inside the good zone, share
};

}  // namespace brv
