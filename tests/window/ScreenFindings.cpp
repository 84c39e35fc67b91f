#include "ScreenFindings.hpp"

#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

namespace brv::test {
namespace {

constexpr double kShownAlpha = 0.01;
constexpr double kSlack = 1.0;       // layout points a box may be overrun by rounding
constexpr double kMinOverlap = 4.0;  // points two buttons must share both ways to overlap
constexpr const char* kRawKeyMark = "UD-";
const QRectF kEverywhere(-1e6, -1e6, 2e6, 2e6);

// The values of the toolkit's Text enums that matter here.
constexpr int kElideNone = 3;
constexpr int kNoWrap = 0;
constexpr int kAlignRight = 0x2;
constexpr int kAlignHCenter = 0x4;
constexpr int kAlignBottom = 0x40;
constexpr int kAlignVCenter = 0x80;
constexpr int kImageError = 3;
constexpr int kVerticalFit = 2;
constexpr int kFit = 3;

// "Label" for a template's own type, "Text" for the toolkit's.
QString typeName(const QQuickItem& item) {
    QString name = QString::fromLatin1(item.metaObject()->className());
    name.remove(QRegularExpression(QStringLiteral("_QMLTYPE_\\d+$|_QML_\\d+$")));
    if (name.startsWith(QLatin1String("QQuick"))) name = name.mid(6);
    return name;
}

// The named ancestors from the layer down, then the item by its name or its type.
std::string pathOf(const QQuickItem& item, const QQuickItem& layer) {
    QStringList parts;
    parts << (item.objectName().isEmpty() ? "<" + typeName(item) + ">" : item.objectName());
    for (const QQuickItem* up = item.parentItem(); up && up != &layer; up = up->parentItem())
        if (!up->objectName().isEmpty()) parts.prepend(up->objectName());
    return parts.join('/').toStdString();
}

// The game's two faces: Inter, and the Chinese face that stands in wherever Inter has no glyph.
bool drawable(char32_t letter) {
    static const QRawFont latin = QRawFont::fromFont(QFont(QStringLiteral("Inter")));
    static const QRawFont chinese =
        QRawFont::fromFont(QFont(QStringLiteral("WenQuanYi Micro Hei")));
    return latin.supportsCharacter(letter) || chinese.supportsCharacter(letter);
}

// The letters a rich or styled text shows, without its markup.
QString shownLetters(const QString& text) {
    if (!text.contains('<') && !text.contains('&')) return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

QString missingLetters(const QString& text) {
    QString missing;
    for (char32_t letter : shownLetters(text).toUcs4()) {
        if (QChar::isSpace(letter) || QChar::category(letter) == QChar::Other_Control ||
            QChar::category(letter) == QChar::Other_Format)
            continue;
        if (!drawable(letter) && !missing.contains(QString::fromUcs4(&letter, 1)))
            missing += QString::fromUcs4(&letter, 1);
    }
    return missing;
}

// " (40 > 32)": how far a text's letters overrun its box, in layout points.
std::string overrun(double painted, double box) {
    return " (" + std::to_string(int(painted)) + " > " + std::to_string(int(box)) + ")";
}

// Where a text's letters are painted within its own box, by its alignment.
QRectF paintedRect(const QQuickItem& text) {
    const double w = text.width(), h = text.height();
    const double cw = text.property("contentWidth").toDouble();
    const double ch = text.property("contentHeight").toDouble();
    const int ha = text.property("horizontalAlignment").toInt();
    const int va = text.property("verticalAlignment").toInt();
    double x = (ha & kAlignRight) ? w - cw : (ha & kAlignHCenter) ? (w - cw) / 2 : 0;
    double y = (va & kAlignBottom) ? h - ch : (va & kAlignVCenter) ? (h - ch) / 2 : 0;
    return {x, y, cw, ch};
}

// The height of a line's letters: its pixel size, unless the size is fitted to the box.
double lettersHeight(const QQuickItem& text) {
    const int mode = text.property("fontSizeMode").toInt();
    if (mode == kVerticalFit || mode == kFit) return 0;
    return QFontInfo(text.property("font").value<QFont>()).pixelSize();
}

// The height of wrapped lines, less the leading below the last of them.
double wrappedHeight(const QQuickItem& text) {
    const double content = text.property("contentHeight").toDouble();
    const int lines = std::max(1, text.property("lineCount").toInt());
    const double letters = lettersHeight(text);
    if (letters <= 0) return 0;
    return content - std::max(0.0, content / lines - letters);
}

struct Button {
    const QQuickItem* item;
    const QQuickItem* screen;  // the layer's child it belongs to
    QRectF shown;
};

class Inspector {
public:
    Inspector(const QQuickItem& layer, QSizeF window)
        : layer_(layer), window_(QPointF(0, 0), window) {}

    ScreenReport run() {
        for (const QQuickItem* screen : layer_.childItems())
            visit(*screen, *screen, 1.0, kEverywhere, kEverywhere);
        findOverlaps();
        return std::move(report_);
    }

private:
    // clip is what the clipping ancestors leave shown; sides is the part of it between the
    // left and right edges of those that do not scroll sideways, which a text must not cross.
    void visit(const QQuickItem& item, const QQuickItem& screen, double alpha, QRectF clip,
               QRectF sides) {
        alpha *= item.opacity();
        if (!item.isVisible() || alpha <= kShownAlpha) return;
        const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        if (item.clip()) {
            clip = clip.intersected(box);
            if (!scrollsSideways(item))
                sides = sides.intersected(QRectF(box.x(), sides.y(), box.width(), sides.height()));
        }
        if (clip.isEmpty()) return;
        // Its own box may lie wholly where the clipping cuts it away (a row below the fold).
        const bool seen = !box.intersected(clip).isEmpty();
        if (seen && item.inherits("QQuickText")) lookAtText(item, clip, sides);
        if (seen && item.inherits("QQuickTextInput")) lookAtLetters(item);
        if (item.inherits("QQuickImageBase")) lookAtPicture(item, box.intersected(clip));
        noteButton(item, screen, box.intersected(clip));
        for (const QQuickItem* child : item.childItems()) visit(*child, screen, alpha, clip, sides);
    }

    static bool scrollsSideways(const QQuickItem& item) {
        return item.inherits("QQuickFlickable") &&
               item.property("contentWidth").toDouble() > item.width() + kSlack;
    }

    void add(std::vector<ScreenFinding>& to, const QQuickItem& item, std::string what,
             const QString& text) {
        to.push_back({std::move(what), pathOf(item, layer_), text.toStdString()});
    }

    // A raw key or a letter without a glyph, in a text or a field.
    void lookAtLetters(const QQuickItem& item) {
        const QString text = item.property("text").toString();
        if (text.contains(QLatin1String(kRawKeyMark)))
            add(report_.faults, item, "shows a raw text key", text);
        const QString missing = missingLetters(text);
        if (!missing.isEmpty())
            add(report_.faults, item, "has letters no font draws: " + missing.toStdString(), text);
    }

    void lookAtText(const QQuickItem& item, const QRectF& clip, const QRectF& sides) {
        const QString text = item.property("text").toString();
        if (text.trimmed().isEmpty()) return;
        lookAtLetters(item);
        if (item.property("truncated").toBool()) add(report_.elided, item, "elided", text);
        const bool elides = item.property("elide").toInt() != kElideNone;
        const bool wraps = item.property("wrapMode").toInt() != kNoWrap;
        const QRectF painted = paintedRect(item);
        if (!elides && !wraps && painted.width() > item.width() + kSlack)
            add(report_.faults, item, "wider than its box" + overrun(painted.width(), item.width()),
                text);
        // Wrapped lines beyond the box run into what lies below it; a single line's box also
        // holds the face's leading, so only a box lower than the letters themselves is too low.
        const double tall = wraps ? wrappedHeight(item) : lettersHeight(item);
        if (!item.property("truncated").toBool() && tall > item.height() + kSlack)
            add(report_.faults, item, "taller than its box" + overrun(tall, item.height()), text);
        const QRectF letters = item.mapRectToScene(painted);
        const QRectF shown = letters.intersected(clip);
        if (shown.isEmpty()) return;
        if (!window_.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(shown))
            add(report_.faults, item, "reaches out of the window", text);
        if (letters.left() < sides.left() - kSlack || letters.right() > sides.right() + kSlack)
            add(report_.faults, item, "cut off at the side of a clipped box", text);
    }

    void lookAtPicture(const QQuickItem& item, const QRectF& shown) {
        if (shown.isEmpty() || item.width() <= 0 || item.height() <= 0) return;
        const QString source = item.property("source").toUrl().toString();
        if (item.property("status").toInt() == kImageError)
            add(report_.faults, item, "picture failed to load", source);
        // An icon is a holder whose picture the game names; a shown one without is a gap.
        const QQuickItem* holder = item.parentItem();
        if (holder && holder->property("uiKind").toString() == QLatin1String("Image") &&
            holder->property("source").toUrl().isEmpty())
            add(report_.faults, *holder, "icon without a picture", source);
    }

    void noteButton(const QQuickItem& item, const QQuickItem& screen, const QRectF& shown) {
        if (item.property("uiKind").toString() != QLatin1String("Button")) return;
        if (!item.isEnabled() || shown.isEmpty()) return;
        buttons_.push_back({&item, &screen, shown});
    }

    static bool within(const QQuickItem* item, const QQuickItem* ancestor) {
        for (; item; item = item->parentItem())
            if (item == ancestor) return true;
        return false;
    }

    // Buttons of one screen that share more than a sliver; a screen over another is no overlap.
    void findOverlaps() {
        for (size_t i = 0; i < buttons_.size(); ++i) {
            for (size_t j = i + 1; j < buttons_.size(); ++j) {
                const Button& a = buttons_[i];
                const Button& b = buttons_[j];
                if (a.screen != b.screen || within(a.item, b.item) || within(b.item, a.item))
                    continue;
                const QRectF common = a.shown.intersected(b.shown);
                if (common.width() < kMinOverlap || common.height() < kMinOverlap) continue;
                add(report_.faults, *a.item, "overlaps the button " + pathOf(*b.item, layer_),
                    QString());
            }
        }
    }

    const QQuickItem& layer_;
    const QRectF window_;
    ScreenReport report_;
    std::vector<Button> buttons_;
};

}  // namespace

ScreenReport inspectScreen(const QQuickItem& layer, QSizeF windowSize) {
    return Inspector(layer, windowSize).run();
}

}  // namespace brv::test
