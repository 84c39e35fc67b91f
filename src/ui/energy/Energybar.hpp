#pragma once
// The six energy points of the top bar, one lit slot a point. Once the bar has been drawn, a
// slot that fills or empties pops: its effect image flares up in the lit colour and fades.
// Sits on the object whose first six children are the slots; each slot's first child is its
// effect image.

#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"

namespace brv {

class Energybar : public Component {
public:
    static constexpr int kSlots = 6;
    static constexpr float kPopScale = 3.0f;
    static constexpr float kPopGrow = 0.5f;   // s to full size
    static constexpr float kPopFade = 0.65f;  // s to invisible

    glm::vec4 enableColor{1.0f, 0.3529412f, 0.3529412f, 1.0f};
    glm::vec4 disableColor{0.28627452f, 0.0f, 0.0f, 1.0f};
    bool isFirstTime = true;

    // Lights the slots below value.
    void setEnergy(int value);
    int energy() const { return _energy; }

private:
    void pop(GameObject& slot);

    int _energy = 0;
};

}  // namespace brv
