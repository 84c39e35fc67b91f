// Vector pictures are drawn at the size the toolkit would choose, and kept once drawn.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/PictureCache.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// A picture twice as wide as high, so fitting and stretching differ.
QString writeWidePicture(const QTemporaryDir& dir) {
    QString path = dir.filePath(QStringLiteral("wide.svg"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
        R"(<rect width="40" height="20" fill="#2ED573"/></svg>)");
    return path;
}

TEST(PictureCache, SizesLikeTheToolkitAndKeepsWhatItDrew) {
    QTemporaryDir dir;
    QString path = writeWidePicture(dir);
    PictureCache cache;
    QSize size;
    struct Case {
        const char* mode;
        QSize requested;
        QSize expected;
    };
    const Case cases[] = {
        {"fit", {30, 30}, {60, 30}},      // both sides covered, proportions kept
        {"stretch", {30, 30}, {30, 30}},  // drawn at the size asked for
        {"fit", {0, 0}, {40, 20}},        // no size asked: the file's own
    };
    for (const Case& c : cases) {
        QImage image = cache.requestImage(QLatin1String(c.mode) + path, &size, c.requested);
        EXPECT_EQ(image.size(), c.expected) << c.mode;
        EXPECT_EQ(size, c.expected) << c.mode;
    }
    // Once drawn, the file is not read again.
    QFile::remove(path);
    QImage kept = cache.requestImage(QStringLiteral("fit") + path, &size, {30, 30});
    EXPECT_EQ(kept.size(), QSize(60, 30));
    EXPECT_EQ(kept.pixelColor(30, 15), QColor(0x2E, 0xD5, 0x73));
}

// A tint multiplies each channel of the premultiplied pixels, so a half-covered edge keeps its
// alpha and is tinted like the inside; the tinted picture is kept apart from the plain one.
TEST(PictureCache, TintMultipliesPremultipliedChannelsAndIsKeptPerColour) {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("half.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
        R"(<rect width="10" height="10" fill="#FFFFFF"/>)"
        R"(<rect x="10" width="10" height="10" fill="#80C0FF" fill-opacity="0.5"/></svg>)");
    file.close();
    PictureCache cache;
    QSize size;
    auto pixel = [&](const QString& mode, int x) {
        QImage image = cache.requestImage(mode + path, &size, {20, 10});
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(x, 5);
    };
    QRgb plainHalf = pixel(QStringLiteral("stretch"), 15);
    EXPECT_EQ(pixel(QStringLiteral("stretch+ffc040"), 5), qRgba(0xFF, 0xC0, 0x40, 0xFF));
    QRgb tintedHalf = pixel(QStringLiteral("stretch+ffc040"), 15);
    EXPECT_EQ(qAlpha(tintedHalf), qAlpha(plainHalf));
    EXPECT_EQ(qRed(tintedHalf), qRed(plainHalf));
    EXPECT_EQ(qGreen(tintedHalf), (qGreen(plainHalf) * 0xC0 + 127) / 255);
    EXPECT_EQ(qBlue(tintedHalf), (qBlue(plainHalf) * 0x40 + 127) / 255);
    // Another colour, and the plain picture again, are not served the first tint.
    EXPECT_EQ(pixel(QStringLiteral("stretch+808080"), 5), qRgba(0x80, 0x80, 0x80, 0xFF));
    EXPECT_EQ(pixel(QStringLiteral("stretch"), 5), qRgba(0xFF, 0xFF, 0xFF, 0xFF));
}

// The half star of the rating bars is drawn as half: filled on its left like a whole star (white,
// for the bar's tint), faint on its right. The toolkit's vector reader ignores clipping, so the
// half is a shape of its own.
TEST(PictureCache, TheHalfStarIsFilledOnlyOnItsLeftHalf) {
    PictureCache cache;
    QSize size;
    const QString path = QStringLiteral(BRV_SOURCE_DIR "/assets/icons/star_half.svg");
    const QImage star = cache.requestImage(QStringLiteral("stretch") + path, &size, {48, 48});
    ASSERT_FALSE(star.isNull());
    const QColor left = star.pixelColor(18, 24);   // inside the left half, 9 of 24 across
    const QColor right = star.pixelColor(30, 24);  // its mirror on the right
    EXPECT_EQ(left, QColor(Qt::white));
    EXPECT_LT(right.alphaF(), 0.3) << "the right half is only the faint outline of a star";
}

TEST(PictureCache, MissingPictureIsAnErrorAndAnEmptyImage) {
    LogCapture log;
    PictureCache cache;
    QSize size(1, 1);
    QImage image = cache.requestImage(QStringLiteral("fit/nowhere/gone.svg"), &size, {30, 30});
    EXPECT_TRUE(image.isNull());
    EXPECT_TRUE(size.isEmpty());
    EXPECT_TRUE(log.hasError("gone.svg"));
}

}  // namespace
}  // namespace brv::test
