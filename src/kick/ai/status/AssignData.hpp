#pragma once
// One candidate pairing of a defender with a teammate while the coordinator shares out who
// marks whom: the nearer pairs are served first.

#include "engine/core/GameObject.hpp"

namespace brv {

struct AssignData {
    Handle<GameObject> friendObj;  // the teammate
    Handle<GameObject> enemey;     // the defender
    float disSqrt = 0.0f;          // squared distance between the two, m^2
};

}  // namespace brv
