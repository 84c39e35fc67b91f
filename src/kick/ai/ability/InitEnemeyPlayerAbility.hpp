#pragma once
// A computer defender's strength, set once on each new defender state: a stronger opponent
// reacts sooner, runs faster and chases from nearer; early in the first season defenders are
// slow, and while the user leads they react quicker. Holds nothing: make one for each call.

namespace brv {

class EnemeyPlayerAI;
struct AbilityInputs;

class InitEnemeyPlayerAbility {
public:
    // Writes reactTime, taclePassReactDis, maxSpd, slideTackeRatio and collideBallNoReactTime.
    void InitEnemeyPlayerAI(EnemeyPlayerAI& ai);

    static float reactTime(const AbilityInputs& in);
    static float taclePassReactDis(const AbilityInputs& in);
    static float maxSpd(const AbilityInputs& in);
    static float slideTackeRatio(const AbilityInputs& in);
    static float collideBallNoReactTime(const AbilityInputs& in);
};

}  // namespace brv
