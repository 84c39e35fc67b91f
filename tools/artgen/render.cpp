// Draws one picture into a square PNG through Qt's own SVG reader, so that the PNG matches what
// the game shows of the same SVG; or checks that a PNG on disk still matches its SVG.
//
//     artrender <in.svg> <out.png> <px>            write the PNG
//     artrender --check <in.svg> <png> <px>        exit 1 when the pixels differ
//
// The check allows the last bit or two of a colour channel: the same Qt draws a gradient's
// steps a little differently on another release of the C library.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kChannelSlack = 2;  // of 255

int channelGap(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

bool samePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (channelGap(ra[x], rb[x]) > kChannelSlack) return false;
    }
    return true;
}

QImage render(const QString& svg, int px) {
    QImageReader reader(svg);
    reader.setScaledSize(QSize(px, px));
    QImage image = reader.read();
    if (image.isNull())
        std::fprintf(stderr, "artrender: cannot read %s: %s\n", qPrintable(svg),
                     qPrintable(reader.errorString()));
    return image.convertToFormat(QImage::Format_ARGB32);
}

int check(const QString& svg, const QString& png, int px) {
    const QImage made = render(svg, px);
    const QImage onDisk = QImage(png).convertToFormat(QImage::Format_ARGB32);
    if (made.isNull()) return 1;
    if (!samePicture(onDisk, made)) {
        std::fprintf(stderr, "artrender: %s differs from %s drawn at %d px; remake it\n",
                     qPrintable(png), qPrintable(svg), px);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool checking = !args.isEmpty() && args.first() == QLatin1String("--check");
    if (checking) args.removeFirst();
    const int px = args.size() == 3 ? args[2].toInt() : 0;
    if (px <= 0) {
        std::fprintf(stderr, "usage: artrender [--check] in.svg out.png px\n");
        return 2;
    }
    if (checking) return check(args[0], args[1], px);
    const QImage image = render(args[0], px);
    return !image.isNull() && image.save(args[1]) ? 0 : 1;
}
