/*
 * Keeps one Qt material in step with an engine Material. apply() creates the Qt object on first
 * use and afterwards only writes its properties, unless the vertex colour choice changes, as that
 * needs another type. The texture object is a child of the material, while the image data it shows
 * is borrowed from the scene's texture store.
 */
#include "platform/render/QtMaterial.hpp"

#include <QColor>
#include <QQmlListReference>
#include <QQuick3DTextureData>
#include <QVector3D>
#include <algorithm>

#include "platform/render/QtScene.hpp"

namespace brv {
namespace {

QVector3D emission(const Material& m) {
    return QVector3D(m.color.r, m.color.g, m.color.b) * m.emissive;
}

const char* lighting(const Material& m) { return m.unlit ? "NoLighting" : "FragmentLighting"; }

}  // namespace

void QtMaterial::apply(QtScene& scene, QObject* model, const Material& m) {
    if (!model) return;
    if (material_ && vertexColors_ != m.vertexColors) {
        // The model's list must not keep the old material once release() deletes it. material_ is
        // null after that, so the block below builds the other type.
        QQmlListReference(model, "materials").clear();
        release();
    }
    if (!material_) {
        vertexColors_ = m.vertexColors;
        material_ = scene.objects().make(m.vertexColors ? "DefaultMaterial" : "PrincipledMaterial");
        if (!material_) return;
        material_->setParent(model);
        QQmlListReference list(model, "materials");
        list.clear();
        list.append(material_);
    }
    // The texture is parented to the material, so it can only be made once material_ exists.
    QObject* texture = textureFor(scene, m);
    if (m.vertexColors) {
        applyDefault(m);
        setObjectProp(material_, "diffuseMap", texture);
    } else {
        applyPrincipled(m);
        setObjectProp(material_, "baseColorMap", texture);
    }
}

void QtMaterial::applyPrincipled(const Material& m) {
    setProp(material_, "baseColor", toQColor(m.color));
    setProp(material_, "roughness", m.roughness);
    setProp(material_, "metalness", m.metalness);
    setProp(material_, "emissiveFactor", emission(m));
    setProp(material_, "lighting", lighting(m));
    setProp(material_, "alphaMode", m.transparent ? "Blend" : "Opaque");
}

void QtMaterial::applyDefault(const Material& m) {
    setProp(material_, "vertexColorsEnabled", true);
    // Alpha is kept out of the colour and passed on through opacity alone: a transparent colour
    // with alpha 0.5 gets diffuse alpha 1 and opacity 0.5.
    setProp(material_, "diffuseColor", toQColor(glm::vec4(glm::vec3(m.color), 1.0f)));
    setProp(material_, "opacity", m.transparent ? m.color.a : 1.0f);
    // Roughness 1 gives 0, 0.4 gives 0.3 and 0 gives 0.5.
    setProp(material_, "specularAmount", (1.0f - m.roughness) * 0.5f);
    setProp(material_, "emissiveFactor", emission(m));
    setProp(material_, "lighting", lighting(m));
}

void QtMaterial::release() {
    // Deleting the material would take its child texture along with the image still attached, so
    // the texture goes first.
    dropTexture();
    delete material_.data();
}

void QtMaterial::dropTexture() {
    if (!texture_) return;
    setObjectProp(texture_, "textureData", nullptr);
    delete texture_.data();
}

QObject* QtMaterial::textureFor(QtScene& scene, const Material& m) {
    QQuick3DTextureData* data = m.texture.empty() ? nullptr : scene.textures().get(m.texture);
    if (!data) {
        // An empty name and an image the store does not supply end the same way: apply() sets the
        // map to null.
        dropTexture();
        return nullptr;
    }
    if (!texture_) {
        texture_ = scene.objects().make("Texture");
        if (!texture_) return nullptr;
        texture_->setParent(material_);
    }
    setObjectProp(texture_, "textureData", data);
    setProp(texture_, "positionU", m.textureOffset.x);
    setProp(texture_, "positionV", m.textureOffset.y);
    setProp(texture_, "scaleU", m.textureScale.x);
    setProp(texture_, "scaleV", m.textureScale.y);
    // Repeat wraps coordinates outside 0 to 1, so a scale of 2 tiles the image.
    setProp(texture_, "tilingModeHorizontal", "Repeat");
    setProp(texture_, "tilingModeVertical", "Repeat");
    return texture_;
}

}  // namespace brv
