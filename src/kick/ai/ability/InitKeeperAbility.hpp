#pragma once
// The goalkeeper's strength, set once on each new keeper state: how long he takes to react to a
// shot, how fast he runs and leaps, from how far he reacts, and how fast a ball he can hold.
// A weaker opponent, an early round of the first season and a big lead of the user's side make
// him slower; a corner level and a trailing user make him quicker or slower as the rules below
// say. Holds nothing: make one for each call.

namespace brv {

class KeeperAI;
class KeeperHoldBallAI;
class KeeperPenaltyAI;
struct AbilityInputs;

class InitKeeperAbility {
public:
    static constexpr float kBaseReactDelay = 0.65f;  // seconds

    // Writes reactDelay, maxRunSpd, maxJumpSpd and reactDis.
    void init(KeeperAI& ai);
    // Writes holdBallSpd.
    void initHoldBallSpd(KeeperHoldBallAI& ai);
    // A penalty keeper keeps his fixed values.
    void initPenaltyAI(KeeperPenaltyAI& /*ai*/) {}

    // The rules themselves, for a given situation; the random parts come from the engine's
    // generator.
    static float reactDelay(const AbilityInputs& in);
    static float maxRunSpd(const AbilityInputs& in);
    static float maxJumpSpd(const AbilityInputs& in);
    static float reactDis(const AbilityInputs& in);
    static float holdBallSpd(const AbilityInputs& in);
    // 1 outside career kicks; otherwise slower (above 1) early in a season while the user
    // trails, quicker (below 1) from round 4 or the second season while he leads.
    static float scoreFactor(const AbilityInputs& in);
};

}  // namespace brv
