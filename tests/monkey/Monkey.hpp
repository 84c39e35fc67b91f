#pragma once
// A seeded stream of a player's random input over the game's real screens: taps anywhere, taps
// on the buttons the current screen shows (so the run gets deep into the game), drags, long kick
// drags from the ball and taps on the enlarged ball in the kick scene, typed names, the back key
// and pauses. Every event is written as one line of the event log before it is sent, so the last
// line names the event a crash or a hang met. After each event the run checks that no error was
// logged, that the window still draws, and that the screen can still be left (see ScreenWatch).

#include <atomic>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "monkey/ScreenWatch.hpp"

namespace brv {

class GameObject;
class MonkeyGame;
class TouchBallPanel;

struct MonkeyOptions {
    uint64_t seed = 1;
    int events = 1000;
    int screenshotEvery = 0;  // 0: only faults are captured
    bool stopOnFault = false;
    int stuckEvents = 400;  // events on one screen before the run tries every way out of it
};

class Monkey {
public:
    Monkey(MonkeyGame& game, MonkeyOptions options, std::ostream& eventLog);
    ~Monkey();

    // Ends the run after the event under way; safe in a signal handler.
    static void requestStop() { stopRequested_ = true; }
    // Sends the events; false when a fault stopped the run early.
    bool run();
    // The game started again on its data folder, as a player comes back to it, and every saved
    // career read back; the number of careers, each of which must load without a logged error.
    int checkCareersLoad();
    int faults() const { return faults_; }
    int eventsSent() const { return sent_; }
    // Restarts of the game during the run (it quit itself from its title).
    int restarts() const { return restarts_; }
    const std::vector<std::string>& screensSeen() const { return watch_.seen(); }

    // Called whenever the game has answered (after each event), for a watchdog.
    void setBeat(std::function<void()> beat) { beat_ = std::move(beat); }
    // The line the run is busy with, for the watchdog's message on a hang.
    std::string currentLine() const;
    // Records a fault: on the console, in the event log, and as a screenshot.
    void fault(const std::string& what);

private:
    enum class Kind { TapButton, TapAnywhere, Drag, KickDrag, TapBigBall, Back, Type, Wait };

    void step();
    Kind pick(bool inKick, bool canType);
    void perform(Kind kind);
    void tapButton();
    void tapAnywhere();
    void drag(bool kick);
    void typeName();
    // The kick's enlarged ball while it waits for its tap, or null.
    TouchBallPanel* bigBall() const;
    // A tap on (or just beside) the enlarged ball; false when none is up.
    bool tapBigBall();
    void waitFrames();
    void afterEvent();
    void checkErrors();
    void checkDrawing();
    void checkStuck();
    static std::string matchState();
    // Back key, a kick in the kick scene, then every button the screen shows, then a long
    // wait; true once the screen changed or moved on by itself.
    bool tryToLeave();

    std::vector<GameObject*> tappable() const;
    GameObject* inputField() const;
    glm::vec2 pointIn(const GameObject& element);
    glm::vec2 stageSize() const;
    bool inKickScene() const;
    void log(const std::string& line);
    // Counts the frames of the game's window; again after each restart, for the new window.
    void watchWindow();
    float uniform(float lo, float hi);
    int uniformInt(int lo, int hi);

    MonkeyGame& game_;
    MonkeyOptions options_;
    std::ostream& eventLog_;
    std::mt19937_64 rng_;
    ScreenWatch watch_;
    int sent_ = 0;
    int faults_ = 0;
    int restarts_ = 0;
    static inline std::atomic<bool> stopRequested_ = false;
    std::map<std::string, int> tapsOf_;  // taps on each button name so far
    int listener_ = -1;
    std::function<void()> beat_;
    std::atomic<int64_t> swaps_ = 0;  // frames the window has drawn, counted on its thread
    int64_t swapsAtCheck_ = 0;

    mutable std::mutex mutex_;  // the errors and the current line, read by other threads
    std::vector<std::string> errors_;
    std::string current_;
};

}  // namespace brv
