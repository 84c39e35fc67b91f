#pragma once
// Makes Qt Quick 3D objects (Model, PrincipledMaterial, View3D, ...) by their QML type name and
// sets their properties. Most of these types have no public C++ class, so they are made from a
// one-line QML component (compiled once per type) and driven through their meta-object.

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <glm/vec4.hpp>
#include <memory>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuick3DObject;
class QQuickItem;

namespace brv {

class QuickObjects {
public:
    // Uses the container's QML engine when it has one, else an engine of its own.
    explicit QuickObjects(QQuickItem* container);
    ~QuickObjects();
    QuickObjects(const QuickObjects&) = delete;
    QuickObjects& operator=(const QuickObjects&) = delete;

    // A new object of the QtQuick3D type, or null (logged) when it cannot be made. The caller
    // owns it; a 3D object is placed under parent3d in the scene tree when one is given.
    QObject* make(const char* type, QQuick3DObject* parent3d = nullptr);

private:
    QQmlComponent* component(const char* type);

    QPointer<QQmlEngine> engine_;
    std::unique_ptr<QQmlEngine> ownEngine_;
    QHash<QByteArray, QQmlComponent*> components_;
};

// Writes a property by name; logs when the object has no such property or refuses the value.
void setProp(QObject* object, const char* name, const QVariant& value);
// An engine colour (components 0 to 1, clamped) as Qt's.
QColor toQColor(const glm::vec4& color);

// Writes a property that holds an object pointer of some QObject subclass (null clears it).
void setObjectProp(QObject* object, const char* name, QObject* value);

}  // namespace brv
