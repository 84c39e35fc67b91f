/*
 * Reads an image file, decodes it to RGBA bytes and wraps them as Qt Quick 3D texture data, once
 * per path. Later calls to get answer from the table, including the null left by a failed load.
 */
#include "platform/render/TextureCache.hpp"

#include <QImage>
#include <QQuick3DTextureData>

#include "base/log/Log.hpp"
#include "engine/services/Resources.hpp"

namespace brv {

QQuick3DTextureData* TextureCache::get(const std::string& path) {
    QString key = QString::fromStdString(path);
    auto it = loaded_.find(key);
    if (it != loaded_.end()) return it.value();
    QQuick3DTextureData* data = load(path);
    loaded_.insert(key, data);  // a failure is remembered too, so it is reported once
    return data;
}

QQuick3DTextureData* TextureCache::load(const std::string& path) {
    auto bytes = Resources::current().read(path, {".png", ".jpg", ""});
    if (!bytes) {
        log::error("texture {} is missing", path);
        return nullptr;
    }
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()),
                                    static_cast<int>(bytes->size()));
    if (image.isNull()) {
        log::error("texture {} cannot be decoded", path);
        return nullptr;
    }
    // Texture coordinates have v up, image rows run down: the rows are stored bottom first.
    image = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    // The texture data is a child of the scene object given as owner and goes with it; the table's
    // guarded pointers then read null.
    auto* data = new QQuick3DTextureData(owner_);
    data->setSize(image.size());
    data->setFormat(QQuick3DTextureData::RGBA8);
    data->setHasTransparency(image.hasAlphaChannel());
    // The byte array copies the pixels, as the local image dies on return. At four bytes a pixel
    // the rows have no padding: 3 x 2 pixels are 24 bytes.
    data->setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                    static_cast<qsizetype>(image.sizeInBytes())));
    return data;
}

}  // namespace brv
