/*
 * Shows the shared scene through a View3D placed inside the container by viewport fractions.
 * setSettings() picks one of two lens nodes, gives it the current pose, hooks it to the view and
 * ends in layout(), which also runs when the container is resized and refreshes the lens. A dying
 * camera passes its view back to the scene, where a later one can take it up again.
 */
#include "platform/render/QtRenderCamera.hpp"

#include <QColor>
#include <algorithm>

#include "platform/render/NodePose.hpp"
#include "platform/render/QtScene.hpp"

namespace brv {
namespace {

constexpr float kMinOrthographicSize = 1e-4f;

}  // namespace

QtRenderCamera::QtRenderCamera(std::shared_ptr<QtScene> scene) : scene_(std::move(scene)) {
    QQuickItem* container = scene_->container();
    if (std::optional<QtScene::View> spare = scene_->takeSpareView()) {
        view_ = spare->item;
        environment_ = spare->environment;
        // A spare still has the visibility its last camera left.
        view_->setVisible(active_ && visible_);
    } else {
        view_ = qobject_cast<QQuickItem*>(scene_->objects().make("View3D"));
        environment_ = scene_->objects().make("SceneEnvironment");
        if (!view_ || !container) return;
        view_->setParentItem(container);
        view_->setParent(container);
        if (environment_) environment_->setParent(view_);
        setObjectProp(view_, "importScene", scene_->root());
        setObjectProp(view_, "environment", environment_);
    }
    if (!container) return;
    // With the view as context object the connection ends when the view dies. The lambda holds
    // this, so the destructor must cut it when the camera dies first.
    widthWatch_ =
        QObject::connect(container, &QQuickItem::widthChanged, view_, [this] { layout(); });
    heightWatch_ =
        QObject::connect(container, &QQuickItem::heightChanged, view_, [this] { layout(); });
    // Sends the default settings through the normal path, which also replaces the depth,
    // background and camera of a spare view.
    setSettings(settings_);
}

QtRenderCamera::~QtRenderCamera() {
    // The view can live on as a spare, so the resize handlers go first or they would call into a
    // dead camera.
    QObject::disconnect(widthWatch_);
    QObject::disconnect(heightWatch_);
    if (view_) setObjectProp(view_, "camera", nullptr);
    delete perspective_.data();
    delete orthographic_.data();
    scene_->keepSpareView({view_, environment_});
}

void QtRenderCamera::setWorldTransform(const glm::mat4& world) {
    // An unchanged matrix costs no property writes.
    if (world == world_) return;
    world_ = world;
    NodePose::write(lens(), toQtPose(world_));
}

void QtRenderCamera::setVisible(bool visible) {
    visible_ = visible;
    showView();
}

void QtRenderCamera::setActive(bool active) {
    active_ = active;
    showView();
}

void QtRenderCamera::showView() {
    if (view_) view_->setVisible(active_ && visible_);
}

void QtRenderCamera::setSettings(const CameraSettings& settings) {
    settings_ = settings;
    if (!view_) return;
    view_->setZ(settings_.depth);
    setProp(environment_, "backgroundMode", settings_.clearDepthOnly ? "Transparent" : "Color");
    setProp(environment_, "clearColor", toQColor(settings_.clearColor));
    QObject* camera = lens();
    // setWorldTransform() writes only to the lens in use, so one just switched to may hold an old
    // pose.
    NodePose::write(camera, toQtPose(world_));
    setObjectProp(view_, "camera", camera);
    layout();
}

QObject* QtRenderCamera::lens() {
    // Each kind of lens is made on first use and kept, so switching back and forth builds nothing
    // new.
    QPointer<QObject>& slot = settings_.orthographic ? orthographic_ : perspective_;
    if (!slot) {
        slot = scene_->objects().make(
            settings_.orthographic ? "OrthographicCamera" : "PerspectiveCamera", scene_->root());
    }
    return slot;
}

void QtRenderCamera::layout() {
    QQuickItem* container = scene_->container();
    if (!view_ || !container) return;
    // The viewport holds x, y, width and height as fractions. With y 0, height 0.25 and a
    // container 600 pixels high, the item's top lands at (1 - 0 - 0.25) * 600 = 450.
    const glm::vec4& v = settings_.viewport;
    const double w = container->width(), h = container->height();
    // Qt items count y from the top; the viewport counts it from the bottom.
    view_->setPosition(QPointF(v.x * w, (1.0 - v.y - v.w) * h));
    view_->setSize(QSizeF(v.z * w, v.w * h));
    applyLens();
}

void QtRenderCamera::applyLens() {
    QObject* camera = lens();
    setProp(camera, "clipNear", settings_.nearPlane);
    setProp(camera, "clipFar", settings_.farPlane);
    if (!settings_.orthographic) {
        setProp(camera, "fieldOfView", settings_.fieldOfView);
        return;
    }
    // Magnification is pixels per world unit.
    float pixelsHigh = view_ ? static_cast<float>(view_->height()) : 1.0f;
    // orthographicSize is half the visible height: 600 pixels and a size of 5 give 60 pixels per
    // unit, so 10 units fit. The lower bound keeps a zero size from dividing by zero.
    float magnification =
        pixelsHigh / (2.0f * std::max(settings_.orthographicSize, kMinOrthographicSize));
    setProp(camera, "horizontalMagnification", magnification);
    setProp(camera, "verticalMagnification", magnification);
}

}  // namespace brv
