#pragma once
// What every camera of the kick scene has: an orthographic camera on its object and the
// directional light that belongs to it, shining only while the camera is the live one.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class Camera;

class ABaseCam : public Component {
public:
    Handle<GameObject> light;  // on only while this camera is the live one

    // Switches the camera, this behaviour and the light together.
    void setLive(bool on);
    Camera* camera() const;
};

}  // namespace brv
