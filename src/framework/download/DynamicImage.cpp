/*
 * Keeps a downloaded body as a picture when ImageSize finds a size in it, and marks GIF data as
 * unsupported.
 */
#include "framework/download/DynamicImage.hpp"

namespace brv {

void DynamicImage::Load(const WebResponse& data) {
    Texture.reset();
    if (auto size = ImageSize::of(data.body)) Texture = Picture{*size, data.body};
    if (!Texture) {
        IsSupported = false;
        return;
    }
    if (data.body.size() >= 3) IsSupported = data.body.compare(0, 3, "GIF") != 0;
}

}  // namespace brv
