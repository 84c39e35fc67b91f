#pragma once
// Surface of a collider: how it rubs and how it bounces. Where two colliders meet, each value is
// combined by the stronger of the two combine modes (Maximum over Multiply over Minimum over
// Average).

namespace brv {

enum class MaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
    float dynamicFriction = 0.6f;  // the friction Bullet applies while sliding and resting
    float staticFriction = 0.6f;   // kept for scenes that set it; Bullet has one coefficient
    float bounciness = 0.0f;       // 0 stops dead, 1 bounces back at full speed
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;

    // The value two surfaces meeting with modes a and b give.
    static float combine(float x, MaterialCombine a, float y, MaterialCombine b);
};

}  // namespace brv
