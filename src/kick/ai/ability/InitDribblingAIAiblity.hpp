#pragma once
// The difficulty of the dribbling challenge, set once on the dribbling state: the slider's good
// zone narrows against a stronger opponent and is wide early in the first season, and the
// slider slows down inside it the more the user's dribble skill allows. Holds nothing.

namespace brv {

class DribblingAI;
struct AbilityInputs;

class InitDribblingAIAiblity {
public:
    // Writes dSliderGoodRatio and dSliderSlowRatio.
    void InitDribblingAI(DribblingAI& ai);

    static float dSliderGoodRatio(const AbilityInputs& in);
    static float dSliderSlowRatio(const AbilityInputs& in);
};

}  // namespace brv
