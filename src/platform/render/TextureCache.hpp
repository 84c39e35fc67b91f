#pragma once
// Images read once from the game's resources and shared by every material that shows them.

#include <QHash>
#include <QPointer>
#include <QQuick3DObject>
#include <QString>
#include <string>

class QQuick3DObject;
class QQuick3DTextureData;

namespace brv {

class TextureCache {
public:
    explicit TextureCache(QQuick3DObject* owner) : owner_(owner) {}
    // The image at the resource path ("kits/home", with or without ".png"), or null (logged
    // once) when it is missing or cannot be decoded.
    QQuick3DTextureData* get(const std::string& path);

private:
    QQuick3DTextureData* load(const std::string& path);

    QPointer<QQuick3DObject> owner_;
    QHash<QString, QPointer<QQuick3DTextureData>> loaded_;
};

}  // namespace brv
