#pragma once
// Lets a control of the kick scene's UI turn with its object: after every frame the element's
// rotation takes the object's turn about the view axis (the toolkit turns clockwise, the scene
// counter-clockwise, so the sign flips).

#include "engine/core/Component.hpp"

namespace brv {

class UiFollowsTurn : public Component {
protected:
    void lateUpdate() override;
};

}  // namespace brv
