#pragma once
// A downloaded picture. The game shows PNG and JPEG pictures; a GIF is read but marked as not
// supported.

#include <optional>
#include <string>

#include "base/image/ImageSize.hpp"
#include "framework/download/DynamicFile.hpp"

namespace brv {

class DynamicImage : public DynamicFile {
public:
    // The encoded picture and its size, handed to the toolkit as is.
    struct Picture {
        PixelSize size;
        std::string bytes;
    };

    void Load(const WebResponse& data) override;

    bool IsSupported = false;
    std::optional<Picture> Texture;  // empty when the data is no picture
};

}  // namespace brv
