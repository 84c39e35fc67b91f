#include "platform/ui/PictureCache.hpp"

#include <QImageReader>
#include <QMutexLocker>
#include <algorithm>

#include "base/log/Log.hpp"

namespace brv {

PictureCache::PictureCache() : QQuickImageProvider(QQuickImageProvider::Image) {
    drawn_.setMaxCost(kBudgetKb);
}

QImage PictureCache::requestImage(const QString& id, QSize* size, const QSize& requested) {
    bool fit = id.startsWith(QLatin1String("fit/"));
    QString path = id.mid(id.indexOf(QLatin1Char('/')));
    QString key = id + QLatin1Char('@') + QString::number(requested.width()) + QLatin1Char('x') +
                  QString::number(requested.height());
    QMutexLocker lock(&mutex_);
    QImage image;
    if (const QImage* kept = drawn_.object(key)) {
        image = *kept;
    } else {
        lock.unlock();
        image = draw(path, requested, fit);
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

}  // namespace brv
