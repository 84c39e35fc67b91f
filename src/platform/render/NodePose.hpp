#pragma once
// Moves a Qt Quick 3D node. Called for every moving part every frame, so the node's
// meta-properties are looked up once per node type and the values travel in QVariants that
// hold them inline (no allocation).

#include <QMetaProperty>
#include <QObject>

#include "platform/render/QtSpace.hpp"

namespace brv {

class NodePose {
public:
    // Writes position, rotation and scale; scale is multiplied by unitScale per axis first.
    static void write(QObject* node, const QtPose& pose, const QVector3D& unitScale = {1, 1, 1});

private:
    struct Properties {
        const QMetaObject* type = nullptr;
        QMetaProperty position, rotation, scale;
    };
    static const Properties& properties(const QMetaObject* type);
};

}  // namespace brv
