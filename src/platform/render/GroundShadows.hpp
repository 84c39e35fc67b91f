#pragma once
// Flat shadows on the ground. Every model that casts a shadow is flattened onto the plane
// y = 0 along the direction of the first shadow-casting directional light and drawn as a dark,
// see-through copy. That costs one instanced draw per mesh and no shadow map, which under
// software rendering would triple the frame time.

#include <QPointer>
#include <QQuick3DInstancing>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QQuick3DGeometry;

namespace brv {

class QuickObjects;

// What a model tells the shadows about itself; the model owns it.
struct ShadowCaster {
    glm::mat4 world{1.0f};         // engine world matrix
    QVector3D unitScale{1, 1, 1};  // the model's own scale in Qt space (built-in primitives)
};

// The shadows of every caster of one mesh, as one instance table.
class ShadowBatch final : public QQuick3DInstancing {
    Q_OBJECT
public:
    explicit ShadowBatch(QQuick3DObject* parent) : QQuick3DInstancing(parent) {}
    void add(const ShadowCaster* caster);
    void remove(const ShadowCaster* caster);
    // A caster has moved: the table is rebuilt when the scene next syncs.
    void casterMoved() { markDirty(); }
    // The light's travel direction in the engine's world, or none for no shadows.
    void setLight(std::optional<glm::vec3> direction);

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    std::vector<const ShadowCaster*> casters_;
    std::optional<glm::mat4> flatten_;
    QByteArray table_;
};

class GroundShadows {
public:
    GroundShadows(QuickObjects& objects, QQuick3DObject* root) : objects_(objects), root_(root) {}

    // The batch that draws shadows of the mesh (a built-in source such as "#Cube", or a
    // registered geometry under its name); made on first use. Null once the window is gone.
    ShadowBatch* batchFor(const std::string& key, const QUrl& source, QQuick3DGeometry* geometry);
    // Lights report their direction (none when they throw no shadow); the first one wins.
    void setLight(const void* light, std::optional<glm::vec3> direction);

private:
    // Both live under the scene root and go with the window, which may go first.
    struct Batch {
        QPointer<ShadowBatch> instances;
        QPointer<QObject> model;
    };
    std::optional<glm::vec3> currentLight() const;

    QuickObjects& objects_;
    QPointer<QQuick3DObject> root_;
    std::map<std::string, Batch> batches_;
    std::vector<std::pair<const void*, glm::vec3>> lights_;
};

// The matrix that flattens the world onto the ground along a light's travel direction.
glm::mat4 groundFlattening(const glm::vec3& direction);

}  // namespace brv
