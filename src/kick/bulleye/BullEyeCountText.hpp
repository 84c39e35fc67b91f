#pragma once
// The count that floats up from a trail target as the ball goes through it ("+3": the third
// target of this kick): gold figures that pop up where the target hung, as the live kick camera
// sees the spot, rise and fade. It runs on game time and goes after kLifeSeconds. Without a UI
// toolkit the object is made and shows nothing.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class BullEyeCountText : public Component {
public:
    static constexpr const char* kName = "lifeAddEffect";
    static constexpr const char* kTemplate = "ui/kick/CountText";
    static constexpr float kLifeSeconds = 1.0f;

    // The count text at a world point.
    static GameObject* show(glm::vec3 at, const std::string& text);

    const std::string& text() const { return _text; }

protected:
    void update() override;

private:
    void place();

    std::string _text;
    double _bornAt = 0.0;
    Handle<GameObject> _ui;
};

}  // namespace brv
