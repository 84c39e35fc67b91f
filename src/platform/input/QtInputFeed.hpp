#pragma once
// Feeds the window's pointer, touch and key events to the engine's Input, without taking them
// from the UI: buttons still get their presses. Positions become window pixels from the
// bottom-left corner, y up. The mouse is finger 0; a touch's fingers keep the toolkit's ids.
// Escape and a phone's back key are the engine's back key.

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace brv {

class Input;

class QtInputFeed : public QObject {
    Q_OBJECT
public:
    QtInputFeed(QWindow& window, Input& input);
    ~QtInputFeed() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feedMouse(QEvent* event);
    void feedTouch(QEvent* event);
    void feedKey(QEvent* event);

    QPointer<QWindow> window_;
    Input& input_;
};

}  // namespace brv
