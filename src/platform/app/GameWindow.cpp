#include "platform/app/GameWindow.hpp"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <algorithm>

#include "base/log/Log.hpp"

namespace brv {
namespace {
// Room left for the desktop's panels and the window frame, as a share of the free height.
constexpr double kDesktopMargin = 0.92;
}  // namespace

GameWindow::GameWindow(QtAssets assets, QSize size)
    : assets_(std::move(assets)), view_(std::make_unique<QQuickView>()) {
    view_->setTitle(QStringLiteral("Brevantis"));
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->setColor(QColor(0x0B, 0x1B, 0x33));
    view_->resize(size);
    auto root = assets_.findTemplate("ui/Root");
    if (!root) {
        log::error("window root template ui/Root.qml is missing");
        return;
    }
    view_->setSource(*root);
    if (view_->status() != QQuickView::Ready) {
        for (const QQmlError& e : view_->errors())
            log::error("window root {}: {}", root->toString().toStdString(),
                       e.toString().toStdString());
        return;
    }
    QQuickItem* top = view_->rootObject();
    stage_ = top->findChild<QQuickItem*>(QStringLiteral("stage"));
    layer3d_ = top->findChild<QQuickItem*>(QStringLiteral("layer3d"));
    uiLayer_ = top->findChild<QQuickItem*>(QStringLiteral("uiLayer"));
    if (!stage_ || !layer3d_ || !uiLayer_)
        log::error("window root {} lacks stage, layer3d or uiLayer",
                   root->toString().toStdString());
}

GameWindow::~GameWindow() {
    // The toolkit draws on a thread of its own, and the 3D views free the scene data that thread
    // reads as they go. Hiding first waits for the frame being drawn and stops further ones, so
    // the items are deleted while nothing draws them.
    view_->hide();
}

QSize GameWindow::fittingSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {int(kLayoutWidth / 2), int(kLayoutHeight / 2)};
    QRect free = screen->availableGeometry();
    double height = std::min<double>(kLayoutHeight, free.height() * kDesktopMargin);
    double width = height * kLayoutWidth / kLayoutHeight;
    if (width > free.width()) {
        width = free.width();
        height = width * kLayoutHeight / kLayoutWidth;
    }
    return {int(width), int(height)};
}

float GameWindow::layoutScale() const {
    return std::max(1.0f, float(view_->width())) / kLayoutWidth;
}

glm::vec2 GameWindow::layoutSize() const {
    return {kLayoutWidth, float(view_->height()) / layoutScale()};
}

glm::vec2 GameWindow::toLayout(QPointF p) const {
    float s = layoutScale();
    return {float(p.x()) / s, float(p.y()) / s};
}

QPointF GameWindow::toWindow(glm::vec2 p) const {
    float s = layoutScale();
    return {double(p.x * s), double(p.y * s)};
}

}  // namespace brv
