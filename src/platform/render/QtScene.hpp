#pragma once
// What every 3D node of one window shares: the scene root that each camera's view imports, the
// object maker, registered meshes, textures and ground shadows. Nodes keep it alive, so they
// may outlive the backend; every Qt object is held by a guarded pointer, so the window may
// go first too.

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // A camera's view with its environment. A view that has imported the scene is never
    // deleted while the scene lives (the toolkit's scene keeps a reference to it, and the next
    // import would meet a dead one): a camera that goes hands it back, hidden, for the next.
    struct View {
        QPointer<QQuickItem> item;
        QPointer<QObject> environment;
    };
    std::optional<View> takeSpareView();
    void keepSpareView(const View& view);

private:
    QPointer<QQuickItem> container_;
    std::unique_ptr<QuickObjects> objects_;
    QPointer<QQuick3DObject> root_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GroundShadows> shadows_;
    std::map<std::string, QPointer<MeshGeometry>> meshes_;
    std::vector<View> spareViews_;
};

}  // namespace brv
