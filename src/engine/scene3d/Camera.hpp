#pragma once
// A view into the 3D world, drawn by the render backend. The camera looks along its object's
// +z with +y up and +x to the right. Screen points are pixels from the bottom-left corner of
// the window, like Input's; viewport points run 0..1 across the camera's own rectangle. The z of
// a screen or viewport point is the distance in front of the camera, in world units.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "base/math/Ray.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/RenderedComponent.hpp"

namespace brv {

enum class CameraClear { SolidColor, DepthOnly };

class Camera : public RenderedComponent<RenderCamera> {
public:
    Camera();
    ~Camera() override;

    // The enabled camera tagged "MainCamera" (lowest depth first); without one, the enabled
    // camera of lowest depth; null when no camera is enabled. Between equals, the first in the
    // scene's order. It looks only at the cameras, not through the scene.
    static Camera* main();

    bool orthographic() const { return settings_.orthographic; }
    void setOrthographic(bool on);
    // Vertical, degrees.
    float fieldOfView() const { return settings_.fieldOfView; }
    void setFieldOfView(float degrees);
    // Half the view height in world units.
    float orthographicSize() const { return settings_.orthographicSize; }
    void setOrthographicSize(float halfHeight);
    float nearClipPlane() const { return settings_.nearPlane; }
    void setNearClipPlane(float distance);
    float farClipPlane() const { return settings_.farPlane; }
    void setFarClipPlane(float distance);
    // x, y, width, height as fractions of the window, from the bottom-left corner.
    glm::vec4 rect() const { return settings_.viewport; }
    void setRect(glm::vec4 rect);
    // Drawing order: a higher depth draws later, over the lower ones.
    int depth() const { return settings_.depth; }
    void setDepth(int depth);
    CameraClear clearFlags() const;
    void setClearFlags(CameraClear flags);
    glm::vec4 backgroundColor() const { return settings_.clearColor; }
    void setBackgroundColor(glm::vec4 color);

    // The camera's rectangle in pixels: x, y, width, height.
    glm::vec4 pixelRect() const;
    // Width over height of the pixel rectangle.
    float aspect() const;

    Ray screenPointToRay(glm::vec2 screen) const;
    Ray viewportPointToRay(glm::vec2 viewport) const;
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    glm::vec3 worldToViewportPoint(glm::vec3 world) const;
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 viewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 screenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 viewportToScreenPoint(glm::vec3 viewport) const;

private:
    std::unique_ptr<RenderCamera> createNode(RenderBackend& render) override;
    glm::mat4 placement() const override { return transform().rigidToWorld(); }
    // A hidden camera also leaves the drawing.
    void setShown(RenderCamera& node, bool shown) override;
    // Half the view's width and height at distance 1 (perspective) or in world units.
    glm::vec2 halfExtent() const;
    void push();

    CameraSettings settings_;
};

}  // namespace brv
