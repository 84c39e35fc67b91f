#pragma once
// The cheering crowd picture: invisible until the attempt is won, then it cheers, shows and,
// after half a second, shakes for 3.8 s as the stand jumps. It stays invisible in the academy.

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class CheerWhenGoal : public Component {
public:
    static constexpr float kShakeDelay = 0.5f;
    static constexpr float kShakeSeconds = 3.8f;
    static constexpr float kShakeStrength = 10.0f;  // points
    static constexpr int kShakeVibrato = 20;
    static constexpr float kShakeRandomness = 90.0f;

    bool cheering() const { return _cheering; }
    void shake();

protected:
    void awake() override;
    void start() override;

private:
    Routine cheerOnGoal();
    bool _cheering = false;
};

}  // namespace brv
