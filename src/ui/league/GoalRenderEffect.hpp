#pragma once
// The burst of a goal row: 0.3 s after the row appears it shakes and its flash layer blinks
// between two colours ten times, then settles on the goal colour and the effect removes itself.
// Only goal rows have it enabled.

#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiImage;
class UiText;
class Routine;

class GoalRenderEffect : public Component {
public:
    static constexpr float kShakeDelay = 0.3f;  // s
    static constexpr float kShakeTime = 2.0f;   // s
    static constexpr float kShakeStrength = 8.0f;
    static constexpr int kShakeVibrato = 50;
    static constexpr float kShakeRandomness = 90.0f;
    static constexpr float kBlinkStep = 0.1f;  // s per colour
    static constexpr int kBlinks = 10;

    Handle<UiText> nameTxt;
    glm::vec4 goalColor{1.0f, 0.84f, 0.25f, 0.18f};
    std::vector<glm::vec4> colors{{1.0f, 0.84f, 0.25f, 0.85f}, {1.0f, 1.0f, 1.0f, 0.25f}};
    Handle<UiImage> _bg;

    void shake();

protected:
    void start() override;

private:
    Routine blink();
};

}  // namespace brv
