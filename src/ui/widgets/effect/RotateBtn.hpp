#pragma once
// A button that turns half a turn when tapped and takes no taps while it turns.

#include "engine/core/Component.hpp"

namespace brv {

class RotateBtn : public Component {
public:
    static constexpr float kTurn = 180.0f;          // degrees
    static constexpr float kTurnTime = 0.35f;       // s
    static constexpr float kDisabledTime = 0.351f;  // s, just past the turn

protected:
    void awake() override;

private:
    void turn();
};

}  // namespace brv
