/*
 * Listens to the window's events as a filter and passes mouse, touch and key input on to the
 * engine's Input, without taking anything away from the UI. Positions are turned from window
 * points into layout points with y up. Presses first record whether an interactive UI item lies
 * under them, so that Input knows this by the time the pointer goes down. A resize or a loss of
 * focus cancels the pointers in progress.
 */
#include "platform/input/QtInputFeed.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/Input.hpp"
#include "platform/app/GameWindow.hpp"

namespace brv {
namespace {
// Keys without an entry give nullopt and are dropped by feedKey(). Return and the keypad's Enter
// count as one key.
std::optional<Key> keyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Back:
            return Key::Back;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_R:
            return Key::R;
        case Qt::Key_P:
            return Key::P;
        case Qt::Key_F1:
            return Key::F1;
        case Qt::Key_A:
            return Key::A;
        case Qt::Key_G:
            return Key::G;
        case Qt::Key_K:
            return Key::K;
        case Qt::Key_M:
            return Key::M;
        case Qt::Key_N:
            return Key::N;
        case Qt::Key_S:
            return Key::S;
        case Qt::Key_T:
            return Key::T;
        case Qt::Key_Backspace:
            return Key::Backspace;
        default:
            return std::nullopt;
    }
}
// Whether a visible, enabled item under the point takes presses: the topmost first, as the
// toolkit delivers them. Children may lie outside their parent, so every branch is searched.
bool takesPressAt(QQuickItem* item, QPointF scenePos) {
    // Returning before the children are looked at rules out the whole branch, so a visible button
    // inside a hidden, disabled or fully transparent panel does not count.
    if (!item || !item->isVisible() || !item->isEnabled() || item->opacity() <= 0.0) return false;
    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps siblings of equal z in their child order, and the reverse walk then
    // starts with the topmost: A, B, C with z 0, 1, 0 sort to A, C, B and are tried as B, C, A.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (takesPressAt(*it, scenePos)) return true;
    // A label takes presses only for links, which the game's texts never have.
    if (item->inherits("QQuickText")) return false;
    const bool takes = (item->acceptedMouseButtons() & Qt::LeftButton) || item->acceptTouchEvents();
    // contains() works in the item's own coordinates, hence the mapping from the scene.
    return takes && item->contains(item->mapFromScene(scenePos));
}
}  // namespace

QtInputFeed::QtInputFeed(GameWindow& window, Input& input)
    : game_(window), window_(&window.view()), input_(input) {
    window_->installEventFilter(this);
    // Input gets a size right away instead of waiting for the first resize event.
    updateScreenSize();
}

glm::vec2 QtInputFeed::toInput(QPointF p) const {
    glm::vec2 layout = game_.toLayout(p);
    // Layout y runs down and Input's runs up: in a layout 720 high, y 100 becomes 620.
    return {layout.x, game_.layoutSize().y - layout.y};
}

void QtInputFeed::notePointerOverUi(QPointF p) {
    input_.setPointerOverUi(takesPressAt(game_.uiLayer(), p));
}

void QtInputFeed::updateScreenSize() {
    glm::vec2 size = game_.layoutSize();
    input_.setScreenSize(static_cast<int>(std::lround(size.x)),
                         static_cast<int>(std::lround(size.y)));
}

QtInputFeed::~QtInputFeed() {
    if (window_) window_->removeEventFilter(this);
}

bool QtInputFeed::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            feedMouse(event);
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            feedTouch(event);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            feedKey(event);
            break;
        case QEvent::Resize:
            updateScreenSize();
            // A pointer held across the resize has its earlier positions in the old layout, so its
            // gesture is dropped rather than continued with mixed coordinates.
            input_.cancelPointers();
            break;
        case QEvent::FocusOut:
            // The release of a held pointer may not reach a window without focus, which would
            // leave it down.
            input_.cancelPointers();
            break;
        default:
            break;
    }
    return false;  // the UI gets every event too
}

// The mouse is pointer 0. Presses and releases count for the left button alone, while moves are
// passed on with or without a button held.
void QtInputFeed::feedMouse(QEvent* event) {
    auto* e = static_cast<QMouseEvent*>(event);
    // Presses the toolkit made up from a touch already came in as the touch.
    if (e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen) return;
    glm::vec2 pos = toInput(e->position());
    // A release leaves the flag as the last press or move set it.
    if (event->type() != QEvent::MouseButtonRelease) notePointerOverUi(e->scenePosition());
    if (event->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
        input_.pointerDown(0, pos);
    } else if (event->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) {
        input_.pointerUp(0, pos);
    } else if (event->type() == QEvent::MouseMove) {
        input_.pointerMove(0, pos);
    }
}

void QtInputFeed::feedTouch(QEvent* event) {
    auto* e = static_cast<QTouchEvent*>(event);
    if (event->type() == QEvent::TouchCancel) {
        // A cancel ends the whole touch sequence, so the points are not looked at one by one.
        input_.cancelPointers();
        return;
    }
    // One event can carry several fingers, each in its own state; a finger that rests falls to the
    // default case and sends nothing.
    for (const QEventPoint& point : e->points()) {
        glm::vec2 pos = toInput(point.scenePosition());
        switch (point.state()) {
            case QEventPoint::Pressed:
                // Touch moves do not test again, so a finger that slides off a button still has
                // the answer from where it landed.
                notePointerOverUi(point.scenePosition());
                input_.pointerDown(point.id(), pos);
                break;
            case QEventPoint::Updated:
                input_.pointerMove(point.id(), pos);
                break;
            case QEventPoint::Released:
                input_.pointerUp(point.id(), pos);
                break;
            default:
                break;
        }
    }
}

void QtInputFeed::feedKey(QEvent* event) {
    auto* e = static_cast<QKeyEvent*>(event);
    // A key held down reaches Input as one keyDown and one keyUp, however often the system repeats
    // it.
    if (e->isAutoRepeat()) return;
    auto key = keyOf(e->key());
    if (!key) return;
    if (event->type() == QEvent::KeyPress) {
        input_.keyDown(*key);
    } else {
        input_.keyUp(*key);
    }
}

}  // namespace brv
