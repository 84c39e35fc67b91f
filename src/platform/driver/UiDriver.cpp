#include "platform/driver/UiDriver.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/ui/QtUiBackend.hpp"
#include "platform/ui/QtUiItem.hpp"

namespace brv {
namespace {
// Frames a finger rests between touching down and lifting in a tap.
constexpr int kTapHoldFrames = 2;
constexpr int kTouchId = 0;
// How long a touch move may wait for the frame that delivers it, and the slices of that wait
// (real milliseconds): a frame comes within a few unless the machine is badly overloaded.
constexpr int kFrameWaitMs = 2000;
constexpr int kFrameWaitSliceMs = 5;

// The touch screen the driver's fingers touch; registered once with the toolkit.
QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

std::string describe(const QQuickItem* item) {
    if (!item) return "nothing";
    std::string name = item->objectName().toStdString();
    for (const QQuickItem* p = item->parentItem(); name.empty() && p; p = p->parentItem())
        if (!p->objectName().isEmpty()) name = "an item inside " + p->objectName().toStdString();
    return name.empty() ? std::string(item->metaObject()->className()) : name;
}

double shownOpacity(const QQuickItem* item) {
    double alpha = 1.0;
    for (; item; item = item->parentItem()) alpha *= item->opacity();
    return alpha;
}
}  // namespace

UiDriver::UiDriver(GameHost& host, std::filesystem::path screenshotDir)
    : host_(host), screenshotDir_(std::move(screenshotDir)) {
    wasManual_ = host_.loop().manual();
    host_.loop().setManual(true);
}

UiDriver::~UiDriver() { host_.loop().setManual(wasManual_); }

void UiDriver::frames(int count) {
    for (int i = 0; i < count; ++i) host_.loop().stepOnce();
}

QQuickItem* UiDriver::itemOf(const GameObject* object) {
    auto* element = object ? object->getComponent<UiElement>() : nullptr;
    return element ? QtUiItem::itemOf(&element->item()) : nullptr;
}

QQuickItem* UiDriver::itemAt(std::string_view path, const GameObject** object) const {
    GameObject* found = host_.engine().find(path);
    if (object) *object = found;
    return itemOf(found);
}

std::string UiDriver::tapBlocker(std::string_view path) const {
    return tapBlocker(host_.engine().find(path));
}

std::string UiDriver::tapBlocker(const GameObject* object) const {
    QQuickItem* item = itemOf(object);
    if (!object) return "there is no element at that path";
    if (!item) return "the element has no live UI item";
    if (!object->activeInHierarchy() || !item->isVisible() || shownOpacity(item) <= 0.01)
        return "it is hidden";
    auto* button = object->getComponent<UiButton>();
    if (!item->isEnabled() || (button && !button->interactable())) return "it is disabled";
    QQuickItem* layer = host_.ui().uiLayer();
    QRectF box = item->mapRectToItem(layer, QRectF(0, 0, item->width(), item->height()));
    QPointF centre = box.center();
    if (!QRectF(0, 0, layer->width(), layer->height()).contains(centre)) return "it is off screen";
    QQuickItem* hit = host_.ui().interactiveItemAt({float(centre.x()), float(centre.y())});
    if (!hit) return "nothing there takes input (off screen or clipped away)";
    bool related = hit == item || item->isAncestorOf(hit) || hit->isAncestorOf(item);
    if (!related) return "it is covered by " + describe(hit);
    return {};
}

void UiDriver::handleInterruptions() {
    if (!interruption_ || interrupted_) return;
    interrupted_ = true;
    interruption_(*this);
    interrupted_ = false;
}

bool UiDriver::tap(std::string_view path, Pointer pointer) {
    handleInterruptions();
    GameObject* object = host_.engine().find(path);
    if (!object) {
        log::error("cannot tap {}: {}", path, tapBlocker(object));
        return false;
    }
    return tap(*object, pointer);
}

bool UiDriver::tap(const GameObject& object, Pointer pointer) {
    // Rows and columns place their children when a frame is drawn, and a manual frame may not
    // have drawn one yet: draw it now, so the tap aims where the player would see the element.
    host_.window().view().grabWindow();
    std::string why = tapBlocker(&object);
    if (!why.empty()) {
        log::error("cannot tap {}: {}", object.name(), why);
        return false;
    }
    QQuickItem* item = itemOf(&object);
    pressAndRelease(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)), pointer);
    return true;
}

bool UiDriver::tapAt(glm::vec2 point, Pointer pointer) {
    host_.window().view().grabWindow();  // what lies there now, laid out as the player sees it
    pressAndRelease(toWindow(point), pointer);
    return true;
}

void UiDriver::pressAndRelease(QPointF at, Pointer pointer) {
    press(at, pointer);
    frames(kTapHoldFrames);
    release(at, pointer);
    frames(1);
}

QPointF UiDriver::toWindow(glm::vec2 p) const {
    GameWindow& w = host_.window();
    return w.toWindow({p.x, w.layoutSize().y - p.y});
}

bool UiDriver::drag(glm::vec2 from, glm::vec2 to, int steps, Pointer pointer) {
    hold(from, to, steps, pointer);
    letGo(to, pointer);
    return true;
}

void UiDriver::hold(glm::vec2 from, glm::vec2 to, int steps, Pointer pointer) {
    steps = std::max(1, steps);
    press(toWindow(from), pointer);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        move(toWindow(from + (to - from) * t), pointer);
        if (pointer == Pointer::Touch && !awaitDrawnFrame())
            log::error("a touch move was not delivered within {} ms", kFrameWaitMs);
        frames(1);
    }
}

void UiDriver::letGo(glm::vec2 at, Pointer pointer) {
    release(toWindow(at), pointer);
    frames(1);
}

bool UiDriver::awaitDrawnFrame() {
    QQuickWindow& window = host_.window().view();
    bool drawn = false;
    QMetaObject::Connection seen =
        QObject::connect(&window, &QQuickWindow::afterAnimating, [&drawn] { drawn = true; });
    window.update();
    QElapsedTimer waited;
    waited.start();
    while (!drawn && waited.elapsed() < kFrameWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kFrameWaitSliceMs);
    QObject::disconnect(seen);
    return drawn;
}

void UiDriver::back() {
    QWindow* window = &host_.window().view();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &down);
    frames(1);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &up);
    frames(1);
}

bool UiDriver::waitFor(std::string_view path, float timeoutSeconds) {
    int limit = int(timeoutSeconds * Clock::kLogicFrameRate);
    for (int i = 0; i <= limit; ++i) {
        handleInterruptions();
        const GameObject* object = nullptr;
        QQuickItem* item = itemAt(path, &object);
        if (item && object->activeInHierarchy() && item->isVisible()) return true;
        if (i < limit) frames(1);
    }
    log::error("{} did not show within {} s", path, timeoutSeconds);
    return false;
}

bool UiDriver::waitForFullScale(std::string_view path) {
    constexpr int kSteps = 400;
    constexpr int kStepMs = 5;
    constexpr int kSettledChecks = 4;  // an overshooting zoom passes 1 on its way up
    int settled = 0;
    for (int i = 0; i < kSteps; ++i) {
        // Found again at every step: the screen may go while it is waited for.
        GameObject* object = host_.engine().find(path);
        auto* element = object ? object->getComponent<UiElement>() : nullptr;
        if (!element) break;
        bool full = std::abs(element->scale().x - 1.0f) < 0.001f && element->alpha() >= 0.999f;
        settled = full ? settled + 1 : 0;
        if (settled >= kSettledChecks) return true;
        QThread::msleep(kStepMs);
        frames(1);
    }
    log::error("{} did not reach its full scale", path);
    return false;
}

namespace {
// Texts below `item` that lie at least partly inside `view` (layer pixels) and can be seen.
void collectTexts(const QQuickItem* item, const QQuickItem* layer, double alpha,
                  std::vector<std::string>& out) {
    alpha *= item->opacity();
    if (!item->isVisible() || alpha <= 0.01) return;
    QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) {
        QRectF box = item->mapRectToItem(layer, QRectF(0, 0, item->width(), item->height()));
        if (box.intersects(QRectF(0, 0, layer->width(), layer->height())))
            out.push_back(text.toString().toStdString());
    }
    for (const QQuickItem* child : item->childItems()) collectTexts(child, layer, alpha, out);
}
}  // namespace

std::vector<std::string> UiDriver::visibleTexts() const {
    std::vector<std::string> texts;
    QQuickItem* layer = host_.ui().uiLayer();
    if (layer) collectTexts(layer, layer, shownOpacity(layer->parentItem()), texts);
    return texts;
}

bool UiDriver::expectNoVisibleText(std::string_view part) const {
    bool none = true;
    std::vector<std::string> texts = visibleTexts();
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());  // a field and its editor
    for (const std::string& text : texts) {
        if (text.find(part) == std::string::npos) continue;
        log::error("the screen shows \"{}\"", text);
        none = false;
    }
    return none;
}

bool UiDriver::screenshot(std::string_view name) {
    std::error_code ec;
    std::filesystem::create_directories(screenshotDir_, ec);
    std::filesystem::path file = screenshotDir_ / (std::string(name) + ".png");
    QImage image = host_.window().view().grabWindow();
    if (image.isNull() || !image.save(QString::fromStdString(file.string()))) {
        log::error("cannot save the screenshot {}", file.string());
        return false;
    }
    return true;
}

// Touches go through the toolkit's own input queue, as a touch screen's would, so the window
// turns them into touch events for the items and into mouse events for items that take no touch.
void UiDriver::touch(QEventPoint::State state, QPointF p) {
    QWindow* window = &host_.window().view();
    QPoint at = p.toPoint();
    auto sequence = QTest::touchEvent(window, touchScreen());
    if (state == QEventPoint::Pressed) {
        sequence.press(kTouchId, at, window);
    } else if (state == QEventPoint::Updated) {
        sequence.move(kTouchId, at, window);
    } else {
        sequence.release(kTouchId, at, window);
    }
}

// The mouse goes through the toolkit's input queue as a real mouse's events do, with the real
// time, so that a press soon after the last one at the same place becomes a double click there.
void UiDriver::mouse(QEvent::Type type, QPointF p, Qt::MouseButtons buttons) {
    static QElapsedTimer clock;  // one clock for every driver: the toolkit's stamps never go back
    if (!clock.isValid()) clock.start();
    QWindow* window = &host_.window().view();
    Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(window, p, window->mapToGlobal(p), buttons, changed, type, Qt::NoModifier,
                        int(clock.elapsed()));
}

void UiDriver::press(QPointF p, Pointer pointer) {
    if (pointer == Pointer::Touch) return touch(QEventPoint::Pressed, p);
    mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
}

void UiDriver::move(QPointF p, Pointer pointer) {
    if (pointer == Pointer::Touch) return touch(QEventPoint::Updated, p);
    mouse(QEvent::MouseMove, p, Qt::LeftButton);
}

void UiDriver::release(QPointF p, Pointer pointer) {
    if (pointer == Pointer::Touch) return touch(QEventPoint::Released, p);
    mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
}

}  // namespace brv
