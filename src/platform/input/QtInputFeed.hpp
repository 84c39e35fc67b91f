#pragma once
// Feeds the window's pointer, touch and key events to the engine's Input, without taking them
// from the UI: buttons still get their presses. Positions are layout points of the stage from
// its bottom-left corner, y up, and the screen size is the stage's, so pointers and UI elements
// share one frame. The mouse is finger 0; a touch's fingers keep the toolkit's ids.
// Escape and a phone's back key are the engine's back key. Each press and move also tells the
// engine whether the pointer is over a UI element that takes presses (a button, a list, a
// popup's dimmer), so the 3D scene can leave such touches to the UI.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>
#include <glm/vec2.hpp>

namespace brv {

class Input;
class GameWindow;

class QtInputFeed : public QObject {
    Q_OBJECT
public:
    QtInputFeed(GameWindow& window, Input& input);
    ~QtInputFeed() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feedMouse(QEvent* event);
    void feedTouch(QEvent* event);
    void feedKey(QEvent* event);
    glm::vec2 toInput(QPointF windowPixels) const;
    void notePointerOverUi(QPointF windowPixels);
    void updateScreenSize();

    GameWindow& game_;
    QPointer<QWindow> window_;
    Input& input_;
};

}  // namespace brv
