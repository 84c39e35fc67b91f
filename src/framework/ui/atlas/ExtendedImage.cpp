/*
 * Shows an atlas sprite, chosen by name, on the image element of the same object.
 */
#include "framework/ui/atlas/ExtendedImage.hpp"

#include "base/log/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiImage.hpp"

namespace brv {

UiImage* ExtendedImage::Image() {
    // Searches again whenever the handle is empty, also after a held element was destroyed.
    if (!_image) _image = gameObject().getComponent<UiImage>();
    return _image.get();
}

void ExtendedImage::SetSprite(std::string_view name) {
    Atlas* atlas = _atlas.get();
    const Sprite* sprite = atlas ? atlas->GetSpriteByName(name) : nullptr;
    if (!sprite)
        log::error("Sprite name {} not found in atlas {}", name,
                   atlas ? atlas->gameObject().name() : std::string("(none)"));
    UiImage* image = Image();
    if (!image) {
        log::error("{} has no image element to show sprite {}", gameObject().name(), name);
        return;
    }
    // An unknown name reaches this line too and clears the source, so the previous sprite does not
    // stay up.
    image->setSource(sprite ? sprite->source : std::string());
}

}  // namespace brv
