/*
 * Reads back the window an item sits in, cuts out the part under a rectangle if one is given, and
 * repacks the pixels as tight RGB rows; each failure on the way is logged and gives an empty
 * result.
 */
#include "platform/ui/WindowCapture.hpp"

#include <QQuickWindow>
#include <cstring>

#include "base/log/Log.hpp"

namespace brv {

std::optional<RgbImage> WindowCapture::grab(QQuickItem& item, std::optional<QRectF> rect) {
    QQuickWindow* window = item.window();
    if (!window || !window->isExposed()) {
        log::warn("no window is shown, so there is no picture to take");
        return std::nullopt;
    }
    QImage shot = window->grabWindow();
    if (shot.isNull()) {
        log::warn("the window could not be read back");
        return std::nullopt;
    }
    if (rect) {
        // Window points are logical pixels; the picture has device pixels.
        const qreal ratio = shot.devicePixelRatio();
        QRectF scene = item.mapRectToScene(*rect);
        // With a ratio of 1.5, a scene rectangle at (10, 20) of 100 by 50 becomes one at (15, 30)
        // of 150 by 75.
        QRect pixels(qRound(scene.x() * ratio), qRound(scene.y() * ratio),
                     qRound(scene.width() * ratio), qRound(scene.height() * ratio));
        pixels = pixels.intersected(shot.rect());
        if (pixels.isEmpty()) {
            log::warn("the picture's rectangle lies outside the window");
            return std::nullopt;
        }
        shot = shot.copy(pixels);
    }
    return toRgb(shot);
}

RgbImage WindowCapture::toRgb(const QImage& image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    const size_t row = static_cast<size_t>(out.width) * 3;
    out.pixels.resize(row * static_cast<size_t>(out.height));
    // Copied row by row because QImage pads its lines to four bytes: at width 5 a line takes 16
    // bytes there and 15 here.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixels.data() + row * static_cast<size_t>(y), rgb.constScanLine(y), row);
    return out;
}

}  // namespace brv
