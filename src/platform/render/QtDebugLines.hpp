#pragma once
// The renderer's one-frame debug lines on Qt Quick 3D: every line becomes a flat ribbon a few
// centimetres wide, lying as close to the ground as its direction allows and lifted a hair
// above it, so that outlines on the pitch read at any camera distance and never sink into the
// grass. Unlit, in each line's own colour, seen from both sides. One model holds them all.

#include <QPointer>
#include <QQuick3DGeometry>
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.hpp"

namespace brv {

class QtScene;

class LineGeometry final : public QQuick3DGeometry {
    Q_OBJECT
public:
    explicit LineGeometry(QQuick3DObject* parent = nullptr);
    void load(const std::vector<DebugLine>& lines);
};

class QtDebugLines {
public:
    static constexpr float kWidth = 0.15f;  // world units across a ribbon
    static constexpr float kLift = 0.03f;   // world units above the line's own height

    explicit QtDebugLines(std::shared_ptr<QtScene> scene) : scene_(std::move(scene)) {}
    ~QtDebugLines();
    QtDebugLines(const QtDebugLines&) = delete;
    QtDebugLines& operator=(const QtDebugLines&) = delete;

    // Replaces the lines shown; none hides the model.
    void show(const std::vector<DebugLine>& lines);

private:
    bool ensureModel();

    std::shared_ptr<QtScene> scene_;
    QPointer<QObject> model_;
    QPointer<LineGeometry> geometry_;
};

}  // namespace brv
