#pragma once
// The bull's-eye hint of the first academy attempt on this device: shown once (a stored flag
// remembers it), and gone as soon as the player drags more than kDragPixels from the press.

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class BullEyeTuto : public Component {
public:
    static constexpr float kDragPixels = 30.0f;
    std::string key = "bulleye_tuto";

protected:
    void start() override;
    void update() override;

private:
    glm::vec2 _startPos{0.0f};
    bool _isDown = false;
};

}  // namespace brv
