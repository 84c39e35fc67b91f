#pragma once
// Drives the real window as a player would, for whole-game tests: taps and drags become mouse
// events (the mouse acts as a finger) or touches of a touch screen, sent to the window over
// several frames, and every wait steps the game frame by frame (the host's frame loop is switched
// to manual while the driver lives).
//
// Elements are named by their object path ("Alert/Panel/btns/okBtn"). A tap on an element that
// is missing, hidden, disabled, off screen or covered by another element that takes input does
// not happen: it returns false and logs why. Taps follow each other as fast as the frames go,
// so two on one place reach the window as a double tap or double click, as a player's would. Drag
// points are stage points from the bottom-left corner, y up, as the engine's Input reports
// pointers.

#include <QEvent>
#include <QEventPoint>
#include <QPointF>
#include <QQuickItem>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

class GameHost;
class GameObject;

// What a tap or drag is made of: the mouse's left button, or one finger on a touch screen.
enum class Pointer { Mouse, Touch };

class UiDriver {
public:
    UiDriver(GameHost& host, std::filesystem::path screenshotDir);
    ~UiDriver();

    bool tap(std::string_view path, Pointer pointer = Pointer::Mouse);
    // The same for one element among several of one name (the rows of a list).
    bool tap(const GameObject& element, Pointer pointer = Pointer::Mouse);
    // Taps a stage point whatever lies there, as a player's second tap lands on a screen that
    // has started to leave; always true.
    bool tapAt(glm::vec2 point, Pointer pointer = Pointer::Mouse);
    bool drag(glm::vec2 from, glm::vec2 to, int frames = 12, Pointer pointer = Pointer::Mouse);
    // The two halves of a drag, to look at the screen while the finger is still down: press at
    // from and move to `to` over the frames, then lift the finger where it is.
    void hold(glm::vec2 from, glm::vec2 to, int frames = 12, Pointer pointer = Pointer::Mouse);
    void letGo(glm::vec2 at, Pointer pointer = Pointer::Mouse);
    // Presses the back key (Escape) for one frame.
    void back();
    // Steps until the element exists and shows, or the game seconds pass; false (logged) then.
    bool waitFor(std::string_view path, float timeoutSeconds = 5.0f);
    // Steps, letting real time pass, until the element stands at its full scale (a dialog's
    // zoom-in runs on real time, which manual frames outrun); false (logged) after 2 s.
    bool waitForFullScale(std::string_view path);
    // Saves the window as <screenshot dir>/<name>.png.
    bool screenshot(std::string_view name);
    void frames(int count);
    // The texts a player sees now: every shown, not transparent label or field in the window.
    std::vector<std::string> visibleTexts() const;
    // Logs an error naming each shown text that holds `part` (such as the mark of a missing
    // text); true when none does.
    bool expectNoVisibleText(std::string_view part) const;

    // Something the player deals with whenever it comes up, whatever they are doing (closing an
    // advert, say): the handler runs before each tap and at each step of a wait, and answers
    // whether it acted. It may tap; it is not run again from inside itself.
    using Interruption = std::function<bool(UiDriver&)>;
    void setInterruptionHandler(Interruption handler) { interruption_ = std::move(handler); }

    // Why the element cannot be tapped now, or empty when it can.
    std::string tapBlocker(std::string_view path) const;
    std::string tapBlocker(const GameObject* element) const;

private:
    QQuickItem* itemAt(std::string_view path, const GameObject** object = nullptr) const;
    static QQuickItem* itemOf(const GameObject* element);
    void pressAndRelease(QPointF windowPixels, Pointer pointer);
    void press(QPointF windowPixels, Pointer pointer);
    void move(QPointF windowPixels, Pointer pointer);
    void release(QPointF windowPixels, Pointer pointer);
    void touch(QEventPoint::State state, QPointF windowPixels);
    void mouse(QEvent::Type type, QPointF windowPixels, Qt::MouseButtons buttons);
    QPointF toWindow(glm::vec2 inputPoint) const;
    // The toolkit holds touch moves back and merges them into the next drawn frame, which in
    // manual mode comes whenever wall time lets it: a drag whose moves merged would lose the
    // distance they covered to the drag threshold. Waits (real time, bounded) until a frame
    // has taken the moves sent so far; false when none came.
    bool awaitDrawnFrame();
    void handleInterruptions();

    GameHost& host_;
    std::filesystem::path screenshotDir_;
    bool wasManual_ = false;
    Interruption interruption_;
    bool interrupted_ = false;  // the handler is running
};

}  // namespace brv
