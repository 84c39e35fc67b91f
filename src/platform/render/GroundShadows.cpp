/*
 * Draws the casters' shadows as instances of their meshes, squashed by one matrix that depends
 * only on the light. batchFor() makes one model, material and instance table per mesh key, and the
 * casters added there are read by pointer when Qt asks for the table. A new light direction goes
 * from GroundShadows::setLight() to the batches, which mark themselves dirty; the matrix of each
 * instance is worked out later, in getInstanceBuffer().
 */
#include "platform/render/GroundShadows.hpp"

#include <QColor>
#include <QQmlListReference>
#include <QQuick3DGeometry>
#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/render/QtSpace.hpp"
#include "platform/render/QuickObjects.hpp"

namespace brv {
namespace {

constexpr float kShadowLift = 0.01f;  // metres above the ground, against depth fighting
constexpr float kFlatness = 0.001f;   // what remains of a caster's height (keeps it invertible)
constexpr float kLowestLightSlope = 0.2f;  // flatter lights would throw endless shadows
const QColor kShadowColor(0, 0, 0, 80);

}  // namespace

// Only the ratios to d.y matter, so d is not normalised again after the clamp. With d = (0.6,
// -0.8, 0) a point at (0, 2, 0) lands at x = 2 * 0.75 - 0.01 * 0.75 = 1.4925 and y = 0.002 +
// 0.00999 = 0.01199.
glm::mat4 groundFlattening(const glm::vec3& direction) {
    glm::vec3 d = glm::normalize(direction);
    // A level or upward light is bent to point down, which keeps the divisions below away from
    // zero and limits a shadow's reach to about five times the height.
    d.y = std::min(d.y, -kLowestLightSlope);
    // A point p goes to p - d (p.y - h) / d.y, then keeps kFlatness of its height above h.
    glm::mat4 m(1.0f);
    m[1] = glm::vec4(-d.x / d.y, kFlatness, -d.z / d.y, 0.0f);
    m[3] = glm::vec4(kShadowLift * d.x / d.y, kShadowLift * (1.0f - kFlatness),
                     kShadowLift * d.z / d.y, 1.0f);
    return m;
}

// Only the pointer is kept, so a caster must stay alive until remove() is called for it.
void ShadowBatch::add(const ShadowCaster* caster) {
    casters_.push_back(caster);
    markDirty();
}

void ShadowBatch::remove(const ShadowCaster* caster) {
    std::erase(casters_, caster);
    markDirty();
}

void ShadowBatch::setLight(std::optional<glm::vec3> direction) {
    flatten_.reset();
    if (direction) flatten_ = groundFlattening(*direction);
    markDirty();
}

QByteArray ShadowBatch::getInstanceBuffer(int* instanceCount) {
    // Without a light the table is empty, though the casters stay registered for the next one.
    const int count = flatten_ ? static_cast<int>(casters_.size()) : 0;
    table_.resize(static_cast<qsizetype>(count) *
                  static_cast<qsizetype>(sizeof(InstanceTableEntry)));
    auto* entries = reinterpret_cast<InstanceTableEntry*>(table_.data());
    for (int i = 0; i < count; ++i) {
        const ShadowCaster& c = *casters_[static_cast<size_t>(i)];
        glm::mat4 m = toQtMatrix(*flatten_ * c.world);
        // Scaling the first three columns applies the model's own scale before its world
        // transform; the translation in column 3 is left alone.
        for (int k = 0; k < 3; ++k) m[k] *= c.unitScale[k];
        // glm indexes by column first and the table wants rows, hence the swapped indices.
        entries[i].row0 = QVector4D(m[0][0], m[1][0], m[2][0], m[3][0]);
        entries[i].row1 = QVector4D(m[0][1], m[1][1], m[2][1], m[3][1]);
        entries[i].row2 = QVector4D(m[0][2], m[1][2], m[2][2], m[3][2]);
        entries[i].color = QVector4D(1, 1, 1, 1);
        entries[i].instanceData = QVector4D();
    }
    *instanceCount = count;
    return table_;
}

ShadowBatch* GroundShadows::batchFor(const std::string& key, const QUrl& source,
                                     QQuick3DGeometry* geometry) {
    if (!root_) return nullptr;
    auto it = batches_.find(key);
    // source and geometry count only on the first call for a key.
    if (it != batches_.end()) return it->second.instances;
    Batch b;
    b.instances = new ShadowBatch(root_);
    b.instances->setHasTransparency(true);
    // GroundShadows::setLight() reaches only batches that already exist, so a new one takes the
    // current direction here.
    b.instances->setLight(currentLight());
    b.model = objects_.make("Model", root_);
    if (QObject* material = objects_.make("PrincipledMaterial")) {
        material->setParent(b.model);
        setProp(material, "lighting", "NoLighting");
        setProp(material, "alphaMode", "Blend");
        setProp(material, "baseColor", kShadowColor);
        QQmlListReference(b.model, "materials").append(material);
    }
    if (geometry) {
        setObjectProp(b.model, "geometry", geometry);
    } else {
        setProp(b.model, "source", source);
    }
    setProp(b.model, "castsShadows", false);
    setProp(b.model, "receivesShadows", false);
    setObjectProp(b.model, "instancing", b.instances);
    batches_.emplace(key, b);
    return b.instances;
}

void GroundShadows::setLight(const void* light, std::optional<glm::vec3> direction) {
    auto before = currentLight();
    // The pointer is just the light's identity and is not dereferenced. Dropping the old entry
    // first keeps at most one per light.
    std::erase_if(lights_, [light](const auto& l) { return l.first == light; });
    if (direction) lights_.emplace_back(light, *direction);
    auto after = currentLight();
    // An unchanged result leaves the tables clean and saves a rebuild.
    if (before == after) return;
    for (auto& [key, b] : batches_)
        if (b.instances) b.instances->setLight(after);
}

std::optional<glm::vec3> GroundShadows::currentLight() const {
    if (lights_.empty()) return std::nullopt;
    return lights_.front().second;
}

}  // namespace brv
