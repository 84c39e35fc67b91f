/*
 * Puts one toolkit item behind the engine's item interface, looking it up through item() so that a
 * gone item turns a call into a no-op or a default. Reads and writes by name first ask
 * servesVirtually: if it agrees, virtualProperty and setVirtual translate between engine and
 * toolkit terms, otherwise QQmlProperty reaches the item's own property. Offset and scale live in
 * a holder object that transformPart builds on the first write and hangs on the item. Events pass
 * through relays, one for each matching signal, which setEventHandler replaces as a set and the
 * destructor drops.
 */
#include "platform/ui/QtUiItem.hpp"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <algorithm>
#include <array>

#include "base/log/Log.hpp"
#include "platform/app/QtAssets.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/UiEventRelay.hpp"
#include "platform/ui/UiValues.hpp"

namespace brv {
namespace {
// The two part names must equal the objectName strings inside kTransformsQml, since transformPart
// finds the parts by them; a mismatch would leave offset or scale without effect.
constexpr const char* kOffsetPart = "brvOffset";
constexpr const char* kScalePart = "brvScale";
constexpr const char* kRichSource = "brvRichSource";

// Offset and scale are transforms on top of the layout, so layouts never see them. The scale
// pivots on the item's centre; the offset is applied after it, in unscaled points.
constexpr const char* kTransformsQml = R"(import QtQuick
Item {
    property Item target
    property list<QtObject> parts: [
        Translate { objectName: "brvOffset" },
        Scale {
            objectName: "brvScale"
            origin.x: target ? target.width / 2 : 0
            origin.y: target ? target.height / 2 : 0
        }
    ]
})";

// Ties an engine event name to a toolkit signal. Several rows may share an event, but each row
// gets its own relay.
struct EventSource {
    const char* event;
    const char* signal;
    const char* argFrom;  // property read for the argument, when the signal has none
};
// A row matters only to items whose class has the signal. A scroll view has both contentXChanged
// and contentYChanged, so a diagonal move reports "scrolled" twice, once for each axis.
constexpr std::array kEvents{
    EventSource{"clicked", "clicked", nullptr},
    EventSource{"pressed", "pressed", nullptr},
    EventSource{"released", "released", nullptr},
    EventSource{"valueChanged", "valueChanged", "value"},
    EventSource{"toggled", "toggled", "checked"},
    EventSource{"textEdited", "textEdited", "text"},
    EventSource{"editingFinished", "editingFinished", "text"},
    EventSource{"dragStarted", "dragStarted", nullptr},
    EventSource{"dragEnded", "dragEnded", nullptr},
    EventSource{"scrolled", "scrolled", nullptr},
    EventSource{"scrolled", "contentXChanged", nullptr},
    EventSource{"scrolled", "contentYChanged", nullptr},
    EventSource{"animationEnded", "animationEnded", nullptr},
};

// For each source of kEvents, the index of the first signal of its name that the class has, or
// -1. One walk over the class's methods, as each item mirrored with a handler asks.
std::array<int, kEvents.size()> relayedSignals(const QMetaObject& meta) {
    // The indexes count from the root of the class hierarchy, inherited methods included, so they
    // can be given straight to meta.method().
    std::array<int, kEvents.size()> found{};
    found.fill(-1);
    for (int i = 0; i < meta.methodCount(); ++i) {
        QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Signal) continue;
        QByteArray name = method.name();
        for (size_t s = 0; s < kEvents.size(); ++s)
            if (found[s] < 0 && name == kEvents[s].signal) found[s] = i;
    }
    return found;
}

// Matching is exact and case-sensitive; the caller trims blanks first and decides what an unknown
// name means.
std::optional<UiKind> kindNamed(QStringView name) {
    static const std::pair<const char*, UiKind> names[] = {{"Item", UiKind::Item},
                                                           {"Text", UiKind::Text},
                                                           {"RichText", UiKind::RichText},
                                                           {"Image", UiKind::Image},
                                                           {"Button", UiKind::Button},
                                                           {"Slider", UiKind::Slider},
                                                           {"Toggle", UiKind::Toggle},
                                                           {"InputField", UiKind::InputField},
                                                           {"ScrollView", UiKind::ScrollView}};
    for (auto& [n, k] : names)
        if (name == QLatin1String(n)) return k;
    return std::nullopt;
}

// Makes a terminated copy, because a string_view need not end in a zero byte and the meta-object
// lookups take C strings.
QByteArray latin(std::string_view s) { return QByteArray(s.data(), qsizetype(s.size())); }

// The distance a view can scroll: content 900 in a view of 300 gives 600, while content 200 gives
// 0, never a negative span.
double range(double content, double view) { return std::max(0.0, content - view); }

// Accepts both number types a UiValue can hold; a bool or a string is not converted and yields the
// fallback.
double numberOf(const UiValue& v, double fallback) {
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int>(&v)) return *i;
    return fallback;
}
}  // namespace

// The source is compiled here from memory, without a file. Errors are not reported at this point:
// they show up later as a null create() in transformPart. The caller owns the component and must
// keep it alive, since the wrappers only point to it weakly.
std::unique_ptr<QQmlComponent> QtUiItem::makeTransforms(QQmlEngine& engine) {
    auto component = std::make_unique<QQmlComponent>(&engine);
    component->setData(kTransformsQml, QUrl());
    return component;
}

QtUiItem::QtUiItem(QQuickItem* item, std::shared_ptr<const QtAssets> assets,
                   QPointer<QQuickItem> top, QPointer<QQmlComponent> transforms)
    : item_(item),
      assets_(std::move(assets)),
      top_(std::move(top)),
      transforms_(std::move(transforms)) {}

// The toolkit item itself is left alone, as the wrapper does not own it; only the relays made for
// this wrapper go.
QtUiItem::~QtUiItem() { dropRelays(); }

QQuickItem* QtUiItem::item() const {
    // A destroyed tree is hidden and unhooked at once but deleted later by the event loop.
    if (!item_ || item_->property("brvGone").toBool()) return nullptr;
    return item_.data();
}

// Yields null for a null wrapper, for another UiItem implementation and for an item that is gone,
// so callers need a single check.
QQuickItem* QtUiItem::itemOf(const UiItem* wrapper) {
    auto* qt = dynamic_cast<const QtUiItem*>(wrapper);
    return qt ? qt->item() : nullptr;
}

std::string QtUiItem::name() const {
    QQuickItem* i = item();
    return i ? i->objectName().toStdString() : std::string();
}

// A template can state its kinds in a comma-separated uiKind property, and that wins over the
// class. "Button, Image" gives both kinds in that order. An unknown part is logged and skipped,
// and if no known one remains the toolkit class decides.
std::vector<UiKind> QtUiItem::kinds() const {
    QQuickItem* i = item();
    if (!i) return {};
    QString declared = i->property("uiKind").toString();
    std::vector<UiKind> out;
    for (QStringView part : QStringView(declared).split(u',', Qt::SkipEmptyParts)) {
        if (auto k = kindNamed(part.trimmed())) {
            out.push_back(*k);
        } else {
            log::error("UI item {} declares an unknown uiKind '{}'", name(),
                       part.toString().toStdString());
        }
    }
    // From here the class name decides. inherits() also matches derived classes, so a styled
    // control built on a text input still counts as an input field.
    if (!out.empty()) return out;
    if (i->inherits("QQuickText")) return {isRichText() ? UiKind::RichText : UiKind::Text};
    if (i->inherits("QQuickImage")) return {UiKind::Image};
    if (i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit"))
        return {UiKind::InputField};
    if (i->inherits("QQuickFlickable")) return {UiKind::ScrollView};
    return {UiKind::Item};
}

void QtUiItem::setVisible(bool visible) {
    if (QQuickItem* i = item()) i->setVisible(visible);
}
// This is the effective state: it is false under a hidden ancestor even after setVisible(true)
// here. inputEnabled() works the same way, whereas opacity() is the item's own value, not
// multiplied by its ancestors'.
bool QtUiItem::visible() const {
    QQuickItem* i = item();
    return i && i->isVisible();
}
void QtUiItem::setOpacity(float alpha) {
    if (QQuickItem* i = item()) i->setOpacity(alpha);
}
float QtUiItem::opacity() const {
    QQuickItem* i = item();
    return i ? float(i->opacity()) : 0.0f;
}
void QtUiItem::setInputEnabled(bool on) {
    if (QQuickItem* i = item()) i->setEnabled(on);
}
bool QtUiItem::inputEnabled() const {
    QQuickItem* i = item();
    return i && i->isEnabled();
}

// Finds or builds the holder and returns the named part, or null if the item is gone or the holder
// cannot be made. The holder is found by name on the item rather than kept in this object, so two
// wrappers of one item share it.
QObject* QtUiItem::transformPart(const char* objectName) const {
    QQuickItem* i = item();
    if (!i) return nullptr;
    // Only direct children are searched, because items nested inside this one may carry holders of
    // the same name.
    if (auto* holder =
            i->findChild<QObject*>(QStringLiteral("brvTransforms"), Qt::FindDirectChildrenOnly)) {
        return holder->findChild<QObject*>(QLatin1String(objectName));
    }
    if (!transforms_) return nullptr;
    QObject* holder = transforms_->create();
    if (!holder) {
        log::error("cannot build the transforms of UI item {}", name());
        return nullptr;
    }
    holder->setObjectName(QStringLiteral("brvTransforms"));
    // create() hands over ownership, so the holder is given to the item: it then dies with it, and
    // the lookup above finds it next time.
    holder->setParent(i);
    // The scale's origin is bound to the target's size, so the pivot follows later resizing: an
    // item of 200 by 100 pivots at (100, 50).
    holder->setProperty("target", QVariant::fromValue(i));
    // The toolkit applies the last transform of the list first.
    for (const char* part : {kScalePart, kOffsetPart})
        if (auto* t = holder->findChild<QQuickTransform*>(QLatin1String(part))) t->appendToItem(i);
    return holder->findChild<QObject*>(QLatin1String(objectName));
}

void QtUiItem::setOffset(glm::vec2 offset) {
    if (QObject* t = transformPart(kOffsetPart)) {
        t->setProperty("x", double(offset.x));
        // The engine counts y upwards and the toolkit downwards, hence the sign: an offset of (0,
        // 10) is stored as y = -10 and moves the item up. offset() turns it back.
        t->setProperty("y", double(-offset.y));
    }
}
glm::vec2 QtUiItem::offset() const {
    QQuickItem* i = item();
    // Reading looks for the holder but does not build one, so asking for an offset or a scale
    // creates no objects.
    auto* holder = i ? i->findChild<QObject*>(QStringLiteral("brvTransforms")) : nullptr;
    QObject* t = holder ? holder->findChild<QObject*>(QLatin1String(kOffsetPart)) : nullptr;
    if (!t) return {0.0f, 0.0f};
    return {t->property("x").toFloat(), -t->property("y").toFloat()};
}
void QtUiItem::setScale(glm::vec2 scale) {
    if (QObject* t = transformPart(kScalePart)) {
        t->setProperty("xScale", double(scale.x));
        t->setProperty("yScale", double(scale.y));
    }
}
glm::vec2 QtUiItem::scale() const {
    QQuickItem* i = item();
    auto* holder = i ? i->findChild<QObject*>(QStringLiteral("brvTransforms")) : nullptr;
    QObject* t = holder ? holder->findChild<QObject*>(QLatin1String(kScalePart)) : nullptr;
    // With no holder found, a live item counts as unscaled and a gone one reports 0.
    if (!t) return {i ? 1.0f : 0.0f, i ? 1.0f : 0.0f};
    return {t->property("xScale").toFloat(), t->property("yScale").toFloat()};
}
void QtUiItem::setRotation(float degrees) {
    if (QQuickItem* i = item()) i->setRotation(degrees);
}
float QtUiItem::rotation() const {
    QQuickItem* i = item();
    return i ? float(i->rotation()) : 0.0f;
}
void QtUiItem::setZ(double z) {
    if (QQuickItem* i = item()) i->setZ(z);
}

// Position and size as laid out, relative to the parent item; offset, scale and rotation are not
// included. windowRect() does include them.
glm::vec4 QtUiItem::rect() const {
    QQuickItem* i = item();
    if (!i) return glm::vec4(0.0f);
    return {i->x(), i->y(), i->width(), i->height()};
}

glm::vec4 QtUiItem::windowRect() const {
    QQuickItem* i = item();
    if (!i || !top_) return glm::vec4(0.0f);
    // For a rotated item this is the upright box around its corners, so it can be larger than the
    // item.
    QRectF r = i->mapRectToItem(top_, QRectF(0, 0, i->width(), i->height()));
    return {r.x(), r.y(), r.width(), r.height()};
}

bool QtUiItem::isScrollView() const {
    QQuickItem* i = item();
    return i && i->inherits("QQuickFlickable");
}

bool QtUiItem::isRichText() const {
    QQuickItem* i = item();
    // Text.RichText (1) and Text.StyledText (4) both take the converted markup.
    constexpr int kRich = 1;
    constexpr int kStyled = 4;
    // An item without textFormat reads as 0, which is neither rich format. Automatic format
    // detection is not treated as rich either, so such text is written unconverted.
    int format = i ? i->property("textFormat").toInt() : 0;
    return i && i->inherits("QQuickText") && (format == kRich || format == kStyled);
}

// Decides for hasProperty, setProperty and property alike which side answers a name, so the three
// stay in step. Callers check first that the item exists: setVirtual and virtualProperty use it
// without a test.
bool QtUiItem::servesVirtually(std::string_view name) const {
    QQuickItem* i = item();
    if (!i || i->metaObject()->indexOfProperty(latin(name).constData()) >= 0) {
        // A declared property wins, except the ones converted here.
        return name == "source" || (name == "text" && isRichText());
    }
    // Any item with a font gets "fontSize", unless its template declares a property of that name,
    // which was handled above.
    if (name == "fontSize") return i->metaObject()->indexOfProperty("font") >= 0;
    if (!isScrollView()) return false;
    return name == "normalizedX" || name == "normalizedY" || name == "horizontal" ||
           name == "vertical";
}

bool QtUiItem::hasProperty(std::string_view name) const {
    QQuickItem* i = item();
    if (!i) return false;
    return servesVirtually(name) || QQmlProperty(i, QString::fromUtf8(latin(name))).isValid();
}

void QtUiItem::setVirtual(std::string_view name, const UiValue& value) {
    QQuickItem* i = item();
    if (name == "source") {
        auto* path = std::get_if<std::string>(&value);
        QUrl url;
        // An empty path, or a value that is not a string, clears the picture silently; a path that
        // is not found clears it too but is logged.
        if (path && !path->empty()) {
            auto found = assets_->findPicture(*path);
            if (!found) log::error("picture {} for UI item {} is missing", *path, this->name());
            url = found.value_or(QUrl());
        }
        QQmlProperty(i, QStringLiteral("source")).write(url);
    } else if (name == "text") {
        auto* text = std::get_if<std::string>(&value);
        std::string source = text ? *text : std::string();
        // The unconverted text is kept on the item as a dynamic property, so that reading "text"
        // gives back the game's markup and not the HTML.
        i->setProperty(kRichSource, QString::fromStdString(source));
        QQmlProperty(i, QStringLiteral("text"))
            .write(QString::fromStdString(toToolkitRichText(source)));
    } else if (name == "fontSize") {
        // The font is a value: it is copied, changed and written back whole, which keeps family
        // and weight. Fractions are cut off (12.7 becomes 12), and at least 1 is used because the
        // toolkit rejects a pixel size of 0 or less.
        QFont font = i->property("font").value<QFont>();
        font.setPixelSize(std::max(1, int(numberOf(value, font.pixelSize()))));
        i->setProperty("font", font);
    } else if (name == "normalizedX" || name == "normalizedY") {
        double n = std::clamp(numberOf(value, 0.0), 0.0, 1.0);
        bool x = name == "normalizedX";
        // With content 900 wide in a view of 300 the span is 600, so 0.5 sets contentX to 300.
        // Content that fits has a span of 0 and stays at the start.
        double span = x ? range(i->property("contentWidth").toDouble(), i->width())
                        : range(i->property("contentHeight").toDouble(), i->height());
        i->setProperty(x ? "contentX" : "contentY", n * span);
    } else {
        bool on = std::get_if<bool>(&value) && *std::get_if<bool>(&value);
        // Only one axis is being set, so the other is read back from the current state. Both must
        // be read before "interactive" is written, as the reading depends on it. With both axes
        // on, switching "horizontal" off leaves h false and v true, so the direction becomes 2.
        bool h = name == "horizontal" ? on : std::get<bool>(virtualProperty("horizontal"));
        bool v = name == "vertical" ? on : std::get<bool>(virtualProperty("vertical"));
        i->setProperty("interactive", h || v);
        // Flickable.flickableDirection: 1 horizontal, 2 vertical, 3 both.
        if (h || v) i->setProperty("flickableDirection", (h ? 1 : 0) | (v ? 2 : 0));
    }
}

UiValue QtUiItem::virtualProperty(std::string_view name) const {
    QQuickItem* i = item();
    if (name == "source") {
        return assets_->resourcePathOf(i->property("source").toUrl());
    }
    if (name == "text") return i->property(kRichSource).toString().toStdString();
    if (name == "fontSize") return double(i->property("font").value<QFont>().pixelSize());
    if (name == "normalizedX" || name == "normalizedY") {
        bool x = name == "normalizedX";
        double span = x ? range(i->property("contentWidth").toDouble(), i->width())
                        : range(i->property("contentHeight").toDouble(), i->height());
        double pos = i->property(x ? "contentX" : "contentY").toDouble();
        // Content that fits has no span to divide by and counts as being at the start. The clamp
        // below covers a view dragged past its ends, where the raw position is negative or exceeds
        // the span.
        if (span <= 0) return 0.0;
        return std::clamp(pos / span, 0.0, 1.0);
    }
    int direction = i->property("flickableDirection").toInt();
    bool interactive = i->property("interactive").toBool();
    if (direction == 0) {  // AutoFlickDirection: whichever way the content overflows
        // Content 900 wide and 200 high in a view of 300 by 200 gives 1: horizontal only.
        direction = (i->property("contentWidth").toDouble() > i->width() ? 1 : 0) |
                    (i->property("contentHeight").toDouble() > i->height() ? 2 : 0);
    }
    // The && makes this a bool, which setVirtual relies on when it takes the value out with
    // std::get<bool>.
    return interactive && (direction & (name == "horizontal" ? 1 : 2));
}

void QtUiItem::setProperty(std::string_view name, const UiValue& value) {
    QQuickItem* i = item();
    if (!i) return;
    if (servesVirtually(name)) {
        setVirtual(name, value);
        return;
    }
    // QQmlProperty also understands dotted names such as "font.bold", which a plain property
    // lookup on the object would not.
    QQmlProperty prop(i, QString::fromUtf8(latin(name)));
    if (!prop.isValid() || !prop.isWritable()) {
        log::error("UI item {} has no writable property {}", this->name(), name);
        return;
    }
    // The value is first brought to the property's declared type, which also settles whether four
    // numbers mean a colour or a rectangle.
    if (!prop.write(toVariant(value, prop.propertyMetaType())))
        log::error("UI item {} refused the value given to {}", this->name(), name);
}

UiValue QtUiItem::property(std::string_view name) const {
    QQuickItem* i = item();
    if (!i) return {};
    if (servesVirtually(name)) return virtualProperty(name);
    QQmlProperty prop(i, QString::fromUtf8(latin(name)));
    if (!prop.isValid()) {
        log::error("UI item {} has no property {}", this->name(), name);
        return {};
    }
    return fromVariant(prop.read());
}

void QtUiItem::invoke(std::string_view method, const std::vector<UiValue>& args) {
    QQuickItem* i = item();
    if (!i) return;
    const QMetaObject* meta = i->metaObject();
    // Walks backwards because methods of derived classes, including functions declared in the
    // template, come after inherited ones; the most derived match is taken. Overloads are told
    // apart by argument count alone.
    for (int m = meta->methodCount() - 1; m >= 0; --m) {
        QMetaMethod fn = meta->method(m);
        if (fn.name() != latin(method) || fn.parameterCount() != int(args.size())) continue;
        // The generic arguments only point into these variants, so the array must outlive the
        // call. Unused slots stay empty and end the argument list. More than four arguments cannot
        // be passed and end in the error below.
        std::array<QVariant, 4> values;
        std::array<QGenericArgument, 4> generic;
        if (args.size() > values.size()) break;
        for (size_t a = 0; a < args.size(); ++a) {
            QMetaType type = fn.parameterMetaType(int(a));
            values[a] = toVariant(args[a], type);
            // An untyped template function takes QVariant parameters and needs the variant itself;
            // a typed one needs the address of the value inside it.
            generic[a] = type.id() == QMetaType::QVariant
                             ? QGenericArgument("QVariant", &values[a])
                             : QGenericArgument(type.name(), values[a].constData());
        }
        if (fn.invoke(i, Qt::DirectConnection, generic[0], generic[1], generic[2], generic[3]))
            return;
        break;
    }
    log::error("UI item {} has no method {} taking {} argument(s)", this->name(), method,
               args.size());
}

void QtUiItem::dropRelays() {
    // Deletion is deferred because a handler may replace itself while one of these relays is still
    // delivering its event. Entries are null where the item has already taken its relays with it.
    for (auto& r : relays_)
        if (r) r->deleteLater();
    relays_.clear();
}

void QtUiItem::setEventHandler(EventHandler handler) {
    dropRelays();
    QQuickItem* i = item();
    if (!i || !handler) return;
    // All relays of the item share this one handler, so any state it carries is common to all its
    // events. An empty handler has already returned, leaving the item with no relays.
    auto shared = std::make_shared<EventHandler>(std::move(handler));
    const QMetaObject& meta = *i->metaObject();
    std::array<int, kEvents.size()> signalOf = relayedSignals(meta);
    for (size_t s = 0; s < kEvents.size(); ++s) {
        if (signalOf[s] < 0) continue;
        // The item is the relay's parent and owns it, which is why relays_ holds weak pointers. A
        // relay that fails to connect has never fired and can be deleted at once.
        auto* relay = new UiEventRelay(i, kEvents[s].event, kEvents[s].argFrom, shared);
        if (relay->connectTo(meta.method(signalOf[s]))) {
            relays_.emplace_back(relay);
        } else {
            delete relay;
        }
    }
}

void QtUiItem::setParentItem(UiItem* parent) {
    QQuickItem* i = item();
    if (!i) return;
    // A null parent means the UI layer. Only the visual parent changes: the item's QObject parent,
    // which decides when it is deleted, stays the same.
    QQuickItem* target = parent ? itemOf(parent) : top_.data();
    if (!target) {
        log::error("UI item {} cannot move under an item that is gone", name());
        return;
    }
    i->setParentItem(target);
}

void QtUiItem::orderChildren(const std::vector<UiItem*>& children) {
    QQuickItem* previous = nullptr;
    for (UiItem* child : children) {
        QQuickItem* c = itemOf(child);
        // Stacking works among siblings only, so gone items and children of another parent are
        // skipped, and the next valid child follows the last valid one.
        if (!c || c->parentItem() != item()) continue;
        // The first keeps its place; the others follow it in the order given.
        if (previous) c->stackAfter(previous);
        previous = c;
    }
}

}  // namespace brv
