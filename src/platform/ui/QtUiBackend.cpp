/*
 * Turns QML templates into live items under the UI layer and wraps them in trees of UiNode for the
 * engine. A path is resolved to a component once, the component builds the item, and the item's
 * named descendants become the node's children. The same item tree is searched from the top down
 * to tell whether a point hits something that takes the pointer. The layer is checked before each
 * use, since the window may go first.
 */
#include "platform/ui/QtUiBackend.hpp"

#include <QQmlContext>
#include <QQuickWindow>
#include <algorithm>

#include "base/log/Log.hpp"
#include "platform/ui/PictureCache.hpp"
#include "platform/ui/QtUiItem.hpp"
#include "platform/ui/WindowCapture.hpp"

namespace brv {
namespace {
QString keyOf(std::string_view path) {
    return QString::fromUtf8(path.data(), qsizetype(path.size()));
}

// A rich text takes the pointer only over a link; elsewhere a tap goes on to what lies below.
bool takesPointer(QQuickItem* item, QPointF scenePoint) {
    // An item that accepts neither mouse buttons nor touch lets the point through.
    if (item->acceptedMouseButtons() == Qt::NoButton && !item->acceptTouchEvents()) return false;
    if (!item->inherits("QQuickText")) return true;
    QPointF local = item->mapFromScene(scenePoint);
    QString link;
    // Qt has no public class for its Text item, so the type is tested by name and linkAt is called
    // through the meta-object.
    QMetaObject::invokeMethod(item, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, local.x()),
                              Q_ARG(qreal, local.y()));
    return !link.isEmpty();
}

// Children in drawing order, topmost last.
QList<QQuickItem*> paintOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps siblings of equal z in child order, in which Qt paints the later one
    // on top.
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// Searches depth first for the item that would take a pointer at the scene point. The point stays
// in scene coordinates all the way down, and each item maps it into its own.
QQuickItem* topmostAt(QQuickItem* item, QPointF scenePoint) {
    // A hidden, disabled or fully transparent item takes its whole subtree out of the search.
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.0) return nullptr;
    bool inside = item->contains(item->mapFromScene(scenePoint));
    // Only a clipping item ends the search here: without clipping, children may reach outside
    // their parent and still be hit.
    if (item->clip() && !inside) return nullptr;
    QList<QQuickItem*> children = paintOrder(item);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* hit = topmostAt(*it, scenePoint)) return hit;
    // The item itself is tried last, after all its children have let the point through.
    return inside && takesPointer(item, scenePoint) ? item : nullptr;
}
}  // namespace

QtUiBackend::QtUiBackend(QQmlEngine& qml, QQuickItem* uiLayer, QtAssets assets)
    : qml_(&qml),
      uiLayer_(uiLayer),
      assets_(std::make_shared<const QtAssets>(std::move(assets))),
      secondTaps_(std::make_unique<SecondTapFilter>(uiLayer ? uiLayer->window() : nullptr)),
      transforms_(QtUiItem::makeTransforms(qml)) {
    // The engine owns the provider; a second backend on the same engine shares it.
    if (!qml.imageProvider(QLatin1String(PictureCache::kProviderId)))
        qml.addImageProvider(QLatin1String(PictureCache::kProviderId), new PictureCache);
}

// Failed templates left null entries, for which delete does nothing.
QtUiBackend::~QtUiBackend() { qDeleteAll(components_); }

bool QtUiBackend::hasTemplate(std::string_view path) const {
    return assets_->findTemplate(path).has_value();
}

// Returns the compiled template for a path, or null when it is not found or does not load. Both
// results are kept under the path.
QQmlComponent* QtUiBackend::component(std::string_view path) {
    QString key = keyOf(path);
    if (auto it = components_.find(key); it != components_.end()) return it.value();
    QQmlComponent* made = nullptr;
    auto url = assets_->findTemplate(path);
    if (!url) {
        QStringList roots;
        for (const QString& r : assets_->roots()) roots << r;
        log::error("UI template {} not found: no {}.qml in {}", path, path,
                   roots.join(QStringLiteral(", ")).toStdString());
    } else if (qml_) {
        made = new QQmlComponent(qml_, *url, QQmlComponent::PreferSynchronous);
        if (made->isError()) {
            QStringList lines;
            for (const QQmlError& e : made->errors()) lines << e.toString();
            log::error("UI template {} does not load: {}", path,
                       lines.join(QStringLiteral("; ")).toStdString());
            delete made;
            made = nullptr;
        }
    }
    components_.insert(key, made);  // a failure is reported once
    return made;
}

std::optional<UiNode> QtUiBackend::instantiate(std::string_view path, UiItem* parent) {
    QQmlComponent* comp = component(path);
    if (!comp) return std::nullopt;
    // Without a parent the item goes directly under the UI layer.
    QQuickItem* under = parent ? QtUiItem::itemOf(parent) : uiLayer_.data();
    if (!under) {
        log::error("UI template {} has no live parent to go under", path);
        return std::nullopt;
    }
    // Creation is split in two so that the item already has its parent and name when
    // completeCreate finishes its bindings and runs its completion handlers.
    QObject* made = comp->beginCreate(qml_->rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        log::error("UI template {} does not build an Item: {}", path,
                   comp->errorString().trimmed().toStdString());
        // A creation that was begun has to be completed even for an object that is about to be
        // thrown away.
        if (made) comp->completeCreate();
        delete made;
        return std::nullopt;
    }
    // Keeps the QML garbage collector from deleting an item that only C++ refers to.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(under);
    item->setParent(under);  // deleted with its parent
    if (item->objectName().isEmpty()) {
        // "menu/Button" gives "Button". Without a slash rfind returns npos, which plus 1 wraps to
        // 0, so the whole path is the name.
        std::string_view base = path.substr(path.rfind('/') + 1);
        item->setObjectName(keyOf(base));
    }
    comp->completeCreate();
    return nodeFor(item);
}

UiNode QtUiBackend::nodeFor(QQuickItem* item) {
    UiNode node;
    node.item = std::make_unique<QtUiItem>(item, assets_, uiLayer_, transforms_.get());
    addNamedDescendants(item, node);
    return node;
}

// Collects the nearest named items below this one. Unnamed items are looked through: if A holds an
// unnamed row with B and C, and C holds D, then A's node gets B and C, and D goes under C. It
// calls nodeFor for each named child, which calls back here for the next level.
void QtUiBackend::addNamedDescendants(QQuickItem* item, UiNode& node) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName().isEmpty()) {
            addNamedDescendants(child, node);
        } else {
            node.children.push_back(nodeFor(child));
        }
    }
}

void QtUiBackend::destroy(UiItem& root) {
    QQuickItem* item = QtUiItem::itemOf(&root);
    if (!item) return;
    // Gone at once for drawing, input and the wrappers; deleted when the loop is back, since
    // this may run inside one of the item's own signals. It keeps its parent meanwhile, so
    // its bindings still resolve (and a parent deleted first takes it along).
    item->setProperty("brvGone", true);
    item->setVisible(false);
    item->setEnabled(false);
    item->deleteLater();
}

glm::vec2 QtUiBackend::layoutSize() const {
    // A fixed size stands in when there is no layer to measure.
    if (!uiLayer_) return {720.0f, 1280.0f};
    return {float(uiLayer_->width()), float(uiLayer_->height())};
}

std::optional<RgbImage> QtUiBackend::capture(std::optional<glm::vec4> windowRect) {
    if (!uiLayer_) return std::nullopt;
    std::optional<QRectF> rect;
    // The last two components are width and height, not a corner: (10, 20, 100, 50) ends at x =
    // 110 and y = 70.
    if (windowRect) rect = QRectF(windowRect->x, windowRect->y, windowRect->z, windowRect->w);
    return WindowCapture::grab(*uiLayer_, rect);
}

QQuickItem* QtUiBackend::interactiveItemAt(glm::vec2 p) const {
    if (!uiLayer_) return nullptr;
    // The point comes in the layer's coordinates, while topmostAt expects the scene's.
    QPointF scene = uiLayer_->mapToScene(QPointF(p.x, p.y));
    return topmostAt(uiLayer_, scene);
}

bool QtUiBackend::hitsInteractive(glm::vec2 p) const { return interactiveItemAt(p) != nullptr; }

}  // namespace brv
