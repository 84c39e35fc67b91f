#pragma once
// An image that picks its sprite from an atlas by name. A name the atlas lacks is logged and
// leaves the image without a picture.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "framework/ui/atlas/Atlas.hpp"

namespace brv {

class UiImage;

class ExtendedImage : public Component {
public:
    // The image element on this object, or null when it carries none.
    UiImage* Image();
    Atlas* GetAtlas() const { return _atlas.get(); }
    void SetAtlas(Atlas* atlas) { _atlas = atlas; }
    void SetAtlasName(std::string name) { _atlasName = std::move(name); }

    void SetSprite(std::string_view name);

private:
    Handle<Atlas> _atlas;
    std::string _atlasName;
    Handle<UiImage> _image;
};

}  // namespace brv
