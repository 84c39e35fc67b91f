#pragma once
// A camera: its own View3D over the part of the window its viewport covers, importing the
// shared scene root. Views stack by camera depth; a depth-only camera has a transparent
// background, so it draws over the views below it. The viewport is given from the window's
// bottom-left corner, as fractions of its size.

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "engine/render/RenderBackend.hpp"

namespace brv {

class QtScene;

class QtRenderCamera final : public RenderCamera {
public:
    explicit QtRenderCamera(std::shared_ptr<QtScene> scene);
    ~QtRenderCamera() override;

    void setWorldTransform(const glm::mat4& world) override;
    void setVisible(bool visible) override;
    void setSettings(const CameraSettings& settings) override;
    void setActive(bool active) override;

private:
    QObject* lens();  // the camera node for the current projection, made on first use
    void layout();
    void applyLens();
    void showView();

    std::shared_ptr<QtScene> scene_;
    QPointer<QQuickItem> view_;
    QPointer<QObject> environment_;
    QPointer<QObject> perspective_;
    QPointer<QObject> orthographic_;
    QMetaObject::Connection widthWatch_, heightWatch_;
    CameraSettings settings_;
    glm::mat4 world_{1.0f};
    bool active_ = true;
    bool visible_ = true;
};

}  // namespace brv
