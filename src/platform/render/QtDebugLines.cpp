/*
 * Turns each debug line into two triangles of coloured vertices, all in a single geometry shown by
 * a single model. show() creates the model on the first non-empty list, reloads the whole geometry
 * on later ones and merely hides the model when the list is empty. Model and geometry are made
 * under the scene root and held through QPointer, which turns null if they are deleted from
 * elsewhere first.
 */
#include "platform/render/QtDebugLines.hpp"

#include <QQmlListReference>
#include <QQuick3DObject>
#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>

#include "platform/render/QtScene.hpp"
#include "platform/render/QtSpace.hpp"

namespace brv {
namespace {

constexpr int kFloatsPerVertex = 7;  // position, then colour
constexpr int kStride = kFloatsPerVertex * static_cast<int>(sizeof(float));

// Across the line and level: a ribbon of a ground line lies flat. A vertical line takes x.
glm::vec3 across(const DebugLine& line) {
    // The cross product with up is (-dz, 0, dx), so it has no height even for a sloping line. A
    // line from (0, 0, 0) to (2, 0, 0) gives (0, 0, 1) once normalised.
    const glm::vec3 side = glm::cross(line.to - line.from, glm::vec3(0.0f, 1.0f, 0.0f));
    const float length = glm::length(side);
    // A vertical or zero-length line has no level side direction, and its length here is too small
    // to divide by.
    return length > 1e-6f ? side / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

// Moves out past the vertex it wrote, so the calls must fit the buffer load() sized: 6 vertices of
// 28 bytes, 168 a line.
void putVertex(float*& out, glm::vec3 engineWorld, const glm::vec4& color) {
    const QVector3D p = toQtVector(engineWorld + glm::vec3(0.0f, QtDebugLines::kLift, 0.0f));
    const float v[kFloatsPerVertex] = {p.x(), p.y(), p.z(), color.r, color.g, color.b, color.a};
    std::memcpy(out, v, sizeof v);
    out += kFloatsPerVertex;
}

}  // namespace

LineGeometry::LineGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {}

void LineGeometry::load(const std::vector<DebugLine>& lines) {
    clear();
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, 12, Attribute::F32Type);
    setStride(kStride);
    setPrimitiveType(PrimitiveType::Triangles);
    // Two triangles a line, six vertices, drawn unindexed.
    QByteArray vertices(static_cast<qsizetype>(lines.size()) * 6 * kStride, Qt::Uninitialized);
    auto* out = reinterpret_cast<float*>(vertices.data());
    QVector3D lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (const DebugLine& line : lines) {
        const glm::vec3 half = across(line) * (QtDebugLines::kWidth * 0.5f);
        // Both triangles share the diagonal from line.from - half to line.to + half. Their winding
        // is not adapted to Qt's mirrored space, which works because the material culls no faces.
        const glm::vec3 corners[6] = {line.from - half, line.from + half, line.to + half,
                                      line.from - half, line.to + half,   line.to - half};
        for (const glm::vec3& c : corners) {
            putVertex(out, c, line.color);
            const QVector3D q = toQtVector(c);
            lo = QVector3D(std::min(lo.x(), q.x()), std::min(lo.y(), q.y()),
                           std::min(lo.z(), q.z()));
            hi = QVector3D(std::max(hi.x(), q.x()), std::max(hi.y(), q.y()) + QtDebugLines::kLift,
                           std::max(hi.z(), q.z()));
        }
    }
    setVertexData(vertices);
    setBounds(lo, hi);
    update();
}

QtDebugLines::~QtDebugLines() {
    // The model lets go of the geometry before either is deleted, so it is not left pointing at a
    // dead one.
    if (model_) setObjectProp(model_, "geometry", nullptr);
    delete model_.data();
    delete geometry_.data();
}

bool QtDebugLines::ensureModel() {
    if (model_) return true;
    QuickObjects& objects = scene_->objects();
    model_ = objects.make("Model", scene_->root());
    QObject* material = objects.make("DefaultMaterial");
    if (!model_ || !material) return false;
    material->setParent(model_);
    setProp(material, "vertexColorsEnabled", true);
    setProp(material, "lighting", "NoLighting");
    setProp(material, "cullMode", "NoCulling");
    QQmlListReference(model_, "materials").append(material);
    setProp(model_, "castsShadows", false);
    setProp(model_, "receivesShadows", false);
    geometry_ = new LineGeometry(scene_->root());
    setObjectProp(model_, "geometry", geometry_);
    return true;
}

void QtDebugLines::show(const std::vector<DebugLine>& lines) {
    if (lines.empty()) {
        // No model yet means nothing to hide, so an empty list does not create one.
        if (model_) setProp(model_, "visible", false);
        return;
    }
    if (!ensureModel()) return;
    geometry_->load(lines);
    setProp(model_, "visible", true);
}

}  // namespace brv
