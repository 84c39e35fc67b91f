#pragma once
// Pictures of the game's window for sharing: the whole window as drawn, or the part under a
// rectangle of an item's coordinates, converted to the engine's RGB picture.

#include <QImage>
#include <QQuickItem>
#include <optional>

#include "base/image/RgbImage.hpp"

namespace brv {

class WindowCapture {
public:
    // Draws the window of the item now and keeps its pixels; with a rectangle in the item's
    // coordinates, only the pixels under it. Empty without a window or an exposed surface,
    // or for a rectangle outside the window.
    static std::optional<RgbImage> grab(QQuickItem& item, std::optional<QRectF> rect);
    // The picture's pixels as red, green and blue, dropping alpha.
    static RgbImage toRgb(const QImage& image);
};

}  // namespace brv
