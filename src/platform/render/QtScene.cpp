/*
 * Builds the scene root inside the window item, then the texture cache and the shadows on top of
 * that root, so the order in the constructor matters. Meshes are kept by name and views by a stack
 * of spares.
 */
#include "platform/render/QtScene.hpp"

#include <QQuick3DObject>

#include "base/log/Log.hpp"

namespace brv {

QtScene::QtScene(QQuickItem* container)
    : container_(container), objects_(std::make_unique<QuickObjects>(container)) {
    if (!container) log::error("3D drawing has no window item to draw into");
    root_ = qobject_cast<QQuick3DObject*>(objects_->make("Node"));
    if (root_ && container) root_->setParent(container);
    textures_ = std::make_unique<TextureCache>(root_);
    shadows_ = std::make_unique<GroundShadows>(*objects_, root_);
}

// Runs before the members are torn down; if the window has already deleted the root, the guarded
// pointer is null and nothing happens.
QtScene::~QtScene() { delete root_.data(); }

std::optional<QtScene::View> QtScene::takeSpareView() {
    // Spares whose item has died meanwhile are dropped on the way.
    while (!spareViews_.empty()) {
        View view = spareViews_.back();
        spareViews_.pop_back();
        if (view.item) return view;
    }
    return std::nullopt;
}

void QtScene::keepSpareView(const View& view) {
    if (!view.item) return;
    view.item->setVisible(false);
    spareViews_.push_back(view);
}

void QtScene::registerMesh(const std::string& name, const MeshData& mesh) {
    QPointer<MeshGeometry>& slot = meshes_[name];
    // A name registered again reloads the same geometry object, so models already showing it keep
    // a valid pointer.
    if (!slot) slot = new MeshGeometry(root_);
    slot->load(name, mesh);
}

MeshGeometry* QtScene::mesh(const std::string& name) const {
    auto it = meshes_.find(name);
    return it == meshes_.end() ? nullptr : it->second.data();
}

}  // namespace brv
