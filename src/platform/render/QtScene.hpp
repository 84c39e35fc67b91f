#pragma once
// What every 3D node of one window shares: the scene root that each camera's view imports, the
// object maker, registered meshes, textures and ground shadows. Nodes keep it alive, so they
// may outlive the backend; every Qt object is held by a guarded pointer, so the window may
// go first too.

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.hpp"
#include "platform/render/GroundShadows.hpp"
#include "platform/render/MeshGeometry.hpp"
#include "platform/render/QuickObjects.hpp"
#include "platform/render/TextureCache.hpp"

namespace brv {

class QtScene {
public:
    explicit QtScene(QQuickItem* container);
    ~QtScene();
    QtScene(const QtScene&) = delete;
    QtScene& operator=(const QtScene&) = delete;

    QQuickItem* container() const { return container_; }
    QQuick3DObject* root() const { return root_; }
    QuickObjects& objects() { return *objects_; }
    TextureCache& textures() { return *textures_; }
    GroundShadows& shadows() { return *shadows_; }

    void registerMesh(const std::string& name, const MeshData& mesh);
    // The registered mesh, or null.
    MeshGeometry* mesh(const std::string& name) const;

private:
    QPointer<QQuickItem> container_;
    std::unique_ptr<QuickObjects> objects_;
    QPointer<QQuick3DObject> root_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GroundShadows> shadows_;
    std::map<std::string, QPointer<MeshGeometry>> meshes_;
};

}  // namespace brv
