#pragma once
// The game's one window. Its root (template "ui/Root") holds a stage laid out 720 points wide
// that is scaled to fill the window's width; its height follows the window's shape (1280 points
// on a 9:16 window, fewer on wide screens). Inside the stage, the 3D layer lies at the bottom and
// the UI layer, where templates are instantiated, above it.

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QSize>
#include <glm/vec2.hpp>
#include <memory>

#include "platform/app/QtAssets.hpp"

namespace brv {

class GameWindow {
public:
    static constexpr float kLayoutWidth = 720.0f;
    static constexpr float kLayoutHeight = 1280.0f;

    // Loads the root template; ok() tells whether it loaded (an error is logged if not).
    GameWindow(QtAssets assets, QSize size);
    // Stops drawing before the window and its items go.
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // A portrait 9:16 size that fits the primary screen's free area.
    static QSize fittingSize();

    bool ok() const { return uiLayer_ != nullptr; }
    QQuickView& view() { return *view_; }
    const QQuickView& view() const { return *view_; }
    QQmlEngine& qml() { return *view_->engine(); }
    const QtAssets& assets() const { return assets_; }

    // Where the 3D renderer puts its views; fills the whole stage.
    QQuickItem* layer3d() const { return layer3d_; }
    // Where top-level templates go.
    QQuickItem* uiLayer() const { return uiLayer_; }

    // Window pixels per layout point, and the stage size in layout points.
    float layoutScale() const;
    glm::vec2 layoutSize() const;
    // A window pixel position (logical pixels, origin top-left) in stage points, and back.
    glm::vec2 toLayout(QPointF windowPixels) const;
    QPointF toWindow(glm::vec2 layoutPoint) const;

private:
    QtAssets assets_;
    std::unique_ptr<QQuickView> view_;
    QPointer<QQuickItem> stage_;
    QPointer<QQuickItem> layer3d_;
    QPointer<QQuickItem> uiLayer_;
};

}  // namespace brv
