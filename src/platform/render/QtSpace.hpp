#pragma once
// The one place where the engine's world meets Qt Quick 3D's.
//
// The engine is left-handed: y up, +x right when looking along +z. Qt Quick 3D is
// right-handed with the same x and y, and its cameras and lights face their local -z. Mirroring
// z (S = diag(1, 1, -1)) maps one onto the other: a node whose engine matrix is W gets the
// Qt matrix S W S, and a mesh vertex or normal v becomes S v. Under this mirror
//   - an engine camera or light facing its +z becomes a Qt one facing its -z, as Qt wants;
//   - the picture on screen is the same in both, so a triangle wound clockwise seen from its
//     front (the engine's rule) still looks clockwise; Qt's front faces are counter-clockwise,
//     so mesh indices are reversed per triangle;
//   - a rotation by angle a about axis (x, y, z) becomes one by -a about (x, y, -z).

#include <QQuaternion>
#include <QVector3D>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace brv {

// A Qt node's transform: Qt nodes take position, rotation and scale, not a matrix.
struct QtPose {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
};

// An engine world matrix as a Qt node transform. Shear (from a rotated child under a
// non-uniformly scaled parent) cannot be expressed and is dropped; a mirroring matrix keeps its
// mirror as a negative x scale.
QtPose toQtPose(const glm::mat4& engineWorld);

// S W S, the same transform as a full matrix (for instance tables, which take matrices).
glm::mat4 toQtMatrix(const glm::mat4& engineWorld);

// A point or direction of the engine's world (or of a mesh) in Qt's.
inline QVector3D toQtVector(const glm::vec3& v) { return {v.x, v.y, -v.z}; }

}  // namespace brv
