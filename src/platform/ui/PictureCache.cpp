/*
 * Answers QML image requests from a cache of decoded pictures, drawing and tinting a picture only
 * when its key is not there. The key joins the whole id with the requested size, so mode, tint,
 * path and size each tell entries apart. The mutex guards the cache alone; drawing runs outside
 * it.
 */
#include "platform/ui/PictureCache.hpp"

#include <QColor>
#include <QImageReader>
#include <QMutexLocker>
#include <algorithm>

#include "base/log/Log.hpp"

namespace brv {

PictureCache::PictureCache() : QQuickImageProvider(QQuickImageProvider::Image) {
    // Costs are in kilobytes: a 256 x 256 picture at four bytes a pixel costs 256, so 384 of them
    // fit.
    drawn_.setMaxCost(kBudgetKb);
}

QImage PictureCache::requestImage(const QString& id, QSize* size, const QSize& requested) {
    qsizetype slash = id.indexOf(QLatin1Char('/'));
    QString mode = id.left(slash);
    // The slash stays with the path: "fit+FF0000/a/b.svg" gives the mode "fit+FF0000", the path
    // "/a/b.svg" and the tint "FF0000".
    QString path = id.mid(slash);
    bool fit = mode.startsWith(QLatin1String("fit"));
    QString tintHex = mode.section(QLatin1Char('+'), 1);
    QString key = id + QLatin1Char('@') + QString::number(requested.width()) + QLatin1Char('x') +
                  QString::number(requested.height());
    QMutexLocker lock(&mutex_);
    QImage image;
    if (const QImage* kept = drawn_.object(key)) {
        image = *kept;
    } else {
        // Drawing is slow, so other threads may use the cache meanwhile. Two of them may draw the
        // same picture; the later insert then replaces the earlier one.
        lock.unlock();
        image = draw(path, requested, fit);
        if (!tintHex.isEmpty() && !image.isNull())
            image = tint(image, QColor(QLatin1Char('#') + tintHex).rgb());
        lock.relock();
        if (!image.isNull())
            drawn_.insert(key, new QImage(image),
                          std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    }
    if (size) *size = image.size();
    return image;
}

QImage PictureCache::draw(const QString& path, const QSize& requested, bool fit) {
    QImageReader reader(path);
    QSize own = reader.size();
    // Also keeps the divisions below from meeting a zero side.
    if (own.isEmpty()) {
        log::error("Picture {} cannot be read: {}", path.toStdString(),
                   reader.errorString().toStdString());
        return {};
    }
    if (!fit && requested.width() > 0 && requested.height() > 0) {
        reader.setScaledSize(requested);
    } else if (requested.width() > 0 || requested.height() > 0) {
        double wide = requested.width() > 0 ? double(requested.width()) / own.width() : 0.0;
        double high = requested.height() > 0 ? double(requested.height()) / own.height() : 0.0;
        // The larger ratio covers both sides: a 200 x 100 file asked for at 100 x 100 has ratios
        // 0.5 and 1, and is drawn at 200 x 100. A side not given counts as 0, so width 50 alone
        // gives 50 x 25.
        double ratio = std::max(wide, high);
        reader.setScaledSize(QSize(std::max(1, qRound(own.width() * ratio)),
                                   std::max(1, qRound(own.height() * ratio))));
    }
    QImage image = reader.read();
    if (image.isNull())
        log::error("Picture {} cannot be drawn: {}", path.toStdString(),
                   reader.errorString().toStdString());
    return image;
}

QImage PictureCache::tint(const QImage& drawn, QRgb colour) {
    // This format has the QRgb layout that the loop reads and writes. Multiplying by at most 255 /
    // 255 never lifts a channel above its alpha, so the pixels stay valid as premultiplied ones.
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int red = qRed(colour), green = qGreen(colour), blue = qBlue(colour);
    // Rounded like the blend: channel * tint / 255 to the nearest step.
    auto times = [](int channel, int by) { return (channel * by + 127) / 255; };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = line[x];
            line[x] = qRgba(times(qRed(p), red), times(qGreen(p), green), times(qBlue(p), blue),
                            qAlpha(p));
        }
    }
    return image;
}

}  // namespace brv
