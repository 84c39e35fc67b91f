// Renders pictures into one labelled grid through Qt's own SVG reader, so the sheet shows
// exactly what the game's image elements will show (unsupported SVG features included).
//
//     artsheet <out.png> <cell px> <columns> <asset root> <path>...   (paths without ".svg")

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <cstdio>

namespace {

// The same height is used twice: main adds it to the cell's height and drawCell places the caption
// in it, so the picture's square above stays free of text.
constexpr int LABEL_PX = 14;  // height of the caption under each cell

// The picture keeps its proportions inside a square of the given size: a 200 by 100 drawing asked
// for at 92 becomes 92 by 46. When the reader reports no usable size, the full square is asked
// for. A failed read comes back as a null image, which drawCell turns into the word "missing".
QImage renderPicture(const QString& file, int size) {
    QImageReader reader(file);
    const QSize natural = reader.size();
    QSize target(size, size);
    if (natural.isValid() && natural.width() > 0 && natural.height() > 0) {
        target = natural.scaled(size, size, Qt::KeepAspectRatio);
    }
    reader.setScaledSize(target);
    return reader.read();
}

void drawCell(QPainter& painter, const QRect& cell, const QImage& picture, const QString& label) {
    painter.fillRect(cell.adjusted(2, 2, -2, -2), QColor("#17304F"));
    // Has to match the size main asks of renderPicture, cellPx - 8. The picture is then centred
    // with at least 4 px around it.
    const int side = cell.width() - 8;
    if (!picture.isNull()) {
        const QPoint topLeft(cell.x() + (cell.width() - picture.width()) / 2,
                             cell.y() + 4 + (side - picture.height()) / 2);
        painter.drawImage(topLeft, picture);
    } else {
        painter.setPen(QColor("#FF5A5F"));
        painter.drawText(cell, Qt::AlignCenter, "missing");
    }
    painter.setPen(QColor("#9DB4D0"));
    painter.drawText(QRect(cell.x(), cell.bottom() - LABEL_PX, cell.width(), LABEL_PX),
                     Qt::AlignCenter, label);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: artsheet out.png cell columns root path...\n");
        return 2;
    }
    const int cellPx = args[2].toInt();
    const int columns = args[3].toInt();
    const QString root = args[4];
    const QStringList paths = args.mid(5);
    // Rounds up, so a last row that is partly filled still gets its space: 7 paths in 3 columns
    // give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(paths.size()) + columns - 1) / columns;
    const int cellH = cellPx + LABEL_PX;
    QImage sheet(columns * cellPx, rows * cellH, QImage::Format_ARGB32);
    sheet.fill(QColor("#0B1B33"));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (int i = 0; i < paths.size(); ++i) {
        const QRect cell((i % columns) * cellPx, (i / columns) * cellH, cellPx, cellH);
        const QImage picture = renderPicture(root + "/" + paths[i] + ".svg", cellPx - 8);
        drawCell(painter, cell, picture, paths[i]);
    }
    // Painting is ended before the image is written out.
    painter.end();
    return sheet.save(args[1]) ? 0 : 1;
}
