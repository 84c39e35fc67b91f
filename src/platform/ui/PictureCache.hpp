#pragma once
// Vector pictures drawn once per size and kept. Icon.qml asks for "image://pictures/<path>" with
// the pixel size it needs; the first request draws the file at that size, later ones (the same
// screen opened again, the same crest on another screen) get the kept image at once. The
// toolkit's own cache keeps only a couple of megabytes of released pictures, far less than one
// screen of icons, so without this every opening drew each picture afresh.
//
// The size follows the toolkit's rule for vector pictures: a fitted or cropped one keeps the
// file's proportions, scaled until both requested sides are covered; any other is drawn at the
// requested size.
//
// A tinted picture ("fit+RRGGBB/<path>") is the drawn one with each colour channel multiplied by
// the tint's, on premultiplied pixels so that edges keep their alpha; it is kept apart from the
// plain one, per colour. This is what a multiply blend with an opaque colour computes, done once
// on the processor instead of through offscreen layers on every opening.

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

namespace brv {

class PictureCache final : public QQuickImageProvider {
public:
    static constexpr const char* kProviderId = "pictures";
    static constexpr int kBudgetKb = 96 * 1024;  // decoded pixels kept, in kilobytes

    PictureCache();

    // id is "fit" or "stretch", optionally "+RRGGBB" (the tint), then the file's absolute path.
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

private:
    static QImage draw(const QString& path, const QSize& requested, bool fit);
    static QImage tint(const QImage& drawn, QRgb colour);

    QMutex mutex_;  // pictures may be asked for from the loader threads
    QCache<QString, QImage> drawn_;
};

}  // namespace brv
