#pragma once
// Makes a quick second tap a tap. The toolkit takes a press that soon follows the last one at
// the same place for a double click and hands the pointer areas of the controls a double-click
// event, which they refuse; for a finger the window then drops the rest of that touch, and a
// mouse area that has seen the double click gives no click on release. So tapping "+5" twice
// fast would count once. The game's controls know no double clicks: this filter takes them
// away from the pointer areas of one window, accepted, so the second press simply goes on to
// its release and click. Text fields keep theirs (a double click there selects a word).

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace brv {

class SecondTapFilter : public QObject {
    Q_OBJECT
public:
    // Watches the events the application delivers to the items of `window`.
    explicit SecondTapFilter(QWindow* window);
    ~SecondTapFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> window_;
};

}  // namespace brv
