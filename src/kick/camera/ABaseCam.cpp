/*
 * Switches a camera, its behaviour and its light together, passing over a missing camera or light.
 */
#include "kick/camera/ABaseCam.hpp"

#include "engine/scene3d/Camera.hpp"

namespace brv {

void ABaseCam::setLive(bool on) {
    if (Camera* cam = camera()) cam->setEnabled(on);
    setEnabled(on);
    if (GameObject* l = light.get()) l->setActive(on);
}

Camera* ABaseCam::camera() const { return gameObject().getComponent<Camera>(); }

}  // namespace brv
