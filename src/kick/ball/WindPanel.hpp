#pragma once
// The wind's display: an arrow turned to the wind's heading on the ground (0 degrees along +x,
// counter-clockwise toward +z, about the panel's view axis) and a fan that turns 110 degrees a
// second per unit of wind. A level without wind hides the panel. During a replay the wind is
// the recording's, which the playback hands over through replayWind.

#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class WindPanel : public Component {
public:
    static constexpr float kFanDegreesPerWind = 110.0f;  // a second
    // The wind of the recording being played, set by the playback; none outside replays.
    static inline std::optional<glm::vec3> replayWind;

    glm::vec3 windVel{0.0f};
    Handle<GameObject> arrow, fan;

    float magnitude() const { return _magnitude; }
    void start() override;
    void update() override;

private:
    float _magnitude = 0.0f;
};

}  // namespace brv
