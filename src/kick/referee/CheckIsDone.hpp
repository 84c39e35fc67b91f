#pragma once
// A check of the kick scene that judges nothing: the attempt is decided by the referee alone.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class CheckIsDone : public Component {
public:
    Handle<GameObject> ball;
};

}  // namespace brv
