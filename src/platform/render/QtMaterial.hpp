#pragma once
// An engine Material as the Qt material of one model. Vertex colours need DefaultMaterial
// (the 6.4 PrincipledMaterial cannot read them); everything else is a PrincipledMaterial.

#include <QObject>
#include <QPointer>

#include "engine/render/RenderBackend.hpp"

namespace brv {

class QtScene;

class QtMaterial {
public:
    // Builds or updates the material and puts it on the model.
    void apply(QtScene& scene, QObject* model, const Material& material);

private:
    void applyPrincipled(const Material& m);
    void applyDefault(const Material& m);
    QObject* textureFor(QtScene& scene, const Material& m);

    QPointer<QObject> material_;
    QPointer<QObject> texture_;
    bool vertexColors_ = false;
};

}  // namespace brv
