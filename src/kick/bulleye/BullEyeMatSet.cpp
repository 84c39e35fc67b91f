/*
 * Hands normalMat to the object's MeshRenderer on start, if it has one.
 */
#include "kick/bulleye/BullEyeMatSet.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/scene3d/MeshRenderer.hpp"

namespace brv {

void BullEyeMatSet::start() {
    if (auto* r = gameObject().getComponent<MeshRenderer>()) r->setMaterial(normalMat);
}

}  // namespace brv
