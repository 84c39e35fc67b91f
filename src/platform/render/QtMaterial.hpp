#pragma once
// An engine Material as the Qt material of one model. Vertex colours need DefaultMaterial
// (the 6.4 PrincipledMaterial cannot read them); everything else is a PrincipledMaterial.
//
// Images are shared by every texture that shows them, and a texture that dies still holding
// one leaves the image calling it back from the render thread the next time the image is
// synced (Qt 6.4 never cuts that link). So a texture always lets go of its image before it is
// deleted: release() must run before the model, and with it this material, goes.

#include <QObject>
#include <QPointer>

#include "engine/render/RenderBackend.hpp"

namespace brv {

class QtScene;

class QtMaterial {
public:
    // Builds or updates the material and puts it on the model.
    void apply(QtScene& scene, QObject* model, const Material& material);
    // Lets go of the shared image and deletes the material; apply() builds a new one.
    void release();

private:
    void applyPrincipled(const Material& m);
    void applyDefault(const Material& m);
    QObject* textureFor(QtScene& scene, const Material& m);
    void dropTexture();

    QPointer<QObject> material_;
    QPointer<QObject> texture_;
    bool vertexColors_ = false;
};

}  // namespace brv
