/*
 * Creates Qt Quick 3D objects from tiny QML components and writes their properties through the
 * meta-object. Each type's component is compiled on first use and kept; the property writers
 * ignore a null object, so a failed make can be passed straight on to them.
 */
#include "platform/render/QuickObjects.hpp"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DObject>
#include <QQuickItem>
#include <algorithm>

#include "base/log/Log.hpp"

namespace brv {

QuickObjects::QuickObjects(QQuickItem* container) {
    engine_ = container ? qmlEngine(container) : nullptr;
    if (!engine_) {
        ownEngine_ = std::make_unique<QQmlEngine>();
        engine_ = ownEngine_.get();
    }
}

// The components go here, before the member ownEngine_ that they may have been built with.
QuickObjects::~QuickObjects() { qDeleteAll(components_); }

QQmlComponent* QuickObjects::component(const char* type) {
    auto it = components_.find(type);
    if (it != components_.end()) return it.value();
    auto* c = new QQmlComponent(engine_);
    // For "Model" the source is the import line followed by "Model {}".
    c->setData(QByteArray("import QtQuick3D\n") + type + " {}\n", QUrl());
    if (c->isError())
        log::error("3D type {} cannot be made: {}", type, c->errorString().toStdString());
    // A component with errors is kept too, so its failure is logged once and make then returns
    // null quietly.
    components_.insert(type, c);
    return c;
}

QObject* QuickObjects::make(const char* type, QQuick3DObject* parent3d) {
    QQmlComponent* c = component(type);
    if (c->isError()) return nullptr;
    QObject* object = c->create();
    if (!object) {
        log::error("3D type {} cannot be made: {}", type, c->errorString().toStdString());
        return nullptr;
    }
    // Without this the QML engine's garbage collector could delete an object the caller still
    // holds.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    if (auto* o3d = qobject_cast<QQuick3DObject*>(object); o3d && parent3d)
        o3d->setParentItem(parent3d);
    return object;
}

void setProp(QObject* object, const char* name, const QVariant& value) {
    if (!object) return;
    if (!object->setProperty(name, value))
        log::error("3D object {} refused property {}", object->metaObject()->className(), name);
}

}  // namespace brv

namespace brv {

QColor toQColor(const glm::vec4& c) {
    // A component of 1.5 is written as 1, one of -0.2 as 0.
    auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(c.r), unit(c.g), unit(c.b), unit(c.a));
}

void setObjectProp(QObject* object, const char* name, QObject* value) {
    if (!object) return;
    const QMetaObject* type = object->metaObject();
    // An unknown name has index -1, which yields an invalid property and ends in the log below.
    QMetaProperty property = type->property(type->indexOfProperty(name));
    // The property's own pointer type, holding the same address: every Qt Quick 3D class
    // has QObject as its first base.
    if (!property.isValid() || !(property.metaType().flags() & QMetaType::PointerToQObject) ||
        !property.write(object, QVariant(property.metaType(), &value)))
        log::error("3D object {} refused object property {}", type->className(), name);
}

}  // namespace brv
