/*
 * Looks up a node type's three pose properties once, keeps them in a small static table and writes
 * each new pose through them. The table has no lock, so calls must stay on one thread.
 */
#include "platform/render/NodePose.hpp"

#include <array>

namespace brv {
namespace {

// Models, two kinds of camera and two kinds of light.
constexpr size_t kNodeTypes = 8;

}  // namespace

const NodePose::Properties& NodePose::properties(const QMetaObject* type) {
    static std::array<Properties, kNodeTypes> cache;
    static size_t used = 0;
    for (size_t i = 0; i < used; ++i)
        if (cache[i].type == type) return cache[i];
    Properties p;
    p.type = type;
    p.position = type->property(type->indexOfProperty("position"));
    p.rotation = type->property(type->indexOfProperty("rotation"));
    p.scale = type->property(type->indexOfProperty("scale"));
    // Starting over at slot 0 forgets the other entries too; they are looked up again when next
    // needed.
    if (used == kNodeTypes) used = 0;  // more types than expected: recycle, still correct
    cache[used] = p;
    return cache[used++];
}

void NodePose::write(QObject* node, const QtPose& pose, const QVector3D& unitScale) {
    if (!node) return;
    const Properties& p = properties(node->metaObject());
    p.position.write(node, QVariant::fromValue(pose.position));
    p.rotation.write(node, QVariant::fromValue(pose.rotation));
    p.scale.write(node, QVariant::fromValue(pose.scale * unitScale));
}

}  // namespace brv
