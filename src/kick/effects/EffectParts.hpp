#pragma once
// What the kick scene's short bursts are made of: unlit parts that cast no shadow, each shown
// only while its phase of the burst runs. Ages and phase lengths are game seconds.

#include <glm/vec4.hpp>

#include "engine/render/RenderBackend.hpp"

namespace brv {

class GameObject;
class MeshRenderer;

class EffectParts {
public:
    // A flat colour that takes no light; transparent when its alpha is to fade.
    static Material glowing(glm::vec4 color, bool transparent);
    // A child of parent drawn with the mesh and material.
    static MeshRenderer* part(const char* name, GameObject* parent, const char* mesh,
                              const Material& m);
    // Progress 0..1 through a phase of the given length.
    static float progress(float age, float seconds);
    // Shows the part while its phase runs; true while it does (false for no part).
    static bool during(MeshRenderer* r, float age, float seconds);
};

}  // namespace brv
