#pragma once
// The pixel size of an encoded picture read from its header alone (PNG, JPEG, GIF, BMP), so
// that a downloaded picture can be judged before it is handed to the toolkit; and the data
// address ("data:image/png;base64,...") under which the toolkit shows it.

#include <optional>
#include <string>
#include <string_view>

namespace brv {

struct PixelSize {
    int width = 0;
    int height = 0;
};

class ImageSize {
public:
    // Null for bytes that are not a picture of a known kind, or whose header is cut short.
    static std::optional<PixelSize> of(std::string_view bytes);
    // "image/png" and so on; empty for an unknown kind.
    static std::string mimeType(std::string_view bytes);
    // The picture as a data address; empty for an unknown kind.
    static std::string dataUrl(std::string_view bytes);
    static std::string base64(std::string_view bytes);
};

}  // namespace brv
