/*
 * Plays the running game with random taps, drags, typed names and waits, all drawn from one seeded
 * generator, and reports what goes wrong. Each step picks an event by weight, performs it through
 * the UI driver, lets a few frames pass and then looks for logged errors, a window that no longer
 * draws and a screen that does not change. A screen that stays too long is first given several
 * ways out, and only when they all fail is it a fault. The mutex guards the collected error
 * messages and the current event line. Once the events are done, the saved careers can be read
 * back after a restart of the game.
 */
#include "monkey/Monkey.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <ostream>
#include <span>

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/ui/UiBackend.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/setup/InitScene.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "monkey/MonkeyGame.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"

namespace brv {
namespace {
// Has to equal the name the engine reports for its active scene; the choice of events and the way
// out of a kick both depend on it.
constexpr const char* kKickScene = "KickScene";
// Frames let pass after an event before the next, as a player's pace varies.
constexpr int kMinGapFrames = 1;
constexpr int kMaxGapFrames = 8;
// Frames a way out is given to act before the next one is tried, and the wait at the end.
constexpr int kLeaveFrames = 60;
// 1800 frames, which is half a minute at 60 frames a second.
constexpr int kLastWaitFrames = 60 * 30;
constexpr int kKickTries = 3;
// Events on one screen that moves on by itself (a match's clock) before it counts as stuck.
constexpr int kMovingScreenFactor = 20;
// The window must draw within this much real time when asked (s); generous for checked builds.
constexpr int kDrawCheckEvery = 50;
constexpr int kDrawWaitMs = 20000;
constexpr int kMaxNameLength = 14;
constexpr double kForwardWeight = 4.0;  // of a button that does not look like a way back
constexpr double kNovelty = 20.0;       // taps of one button that halve its weight

// Button names that usually lead off a screen, tried first when the run looks for a way out.
bool looksLikeAWayOut(const std::string& name) {
    // Finds the word anywhere in the name and in any case, so "BtnClose" matches, and so does
    // "Booking" through its "ok". A wrong match costs little, since the answer only sets weights
    // and the order of tries.
    for (const char* word : {"close", "back", "continue", "ok", "cancel", "skip", "quit", "next"}) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

// Cuts the decimals for the log only; the taps themselves use the full coordinates.
std::string point(glm::vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

size_t textsHash(const UiDriver& driver) {
    // The factor makes the order of the texts count as well. The value serves only to tell whether
    // the screen's texts changed between two moments.
    size_t hash = 0;
    for (const std::string& text : driver.visibleTexts())
        hash = hash * 31 + std::hash<std::string>{}(text);
    return hash;
}
}  // namespace

Monkey::Monkey(MonkeyGame& game, MonkeyOptions options, std::ostream& eventLog)
    : game_(game), options_(options), eventLog_(eventLog), rng_(options.seed) {
    // The listener just stores a copy of the message under the lock. checkErrors() makes faults of
    // them between events, so no screenshot is taken from inside a log call.
    listener_ = log::addListener([this](log::Level level, std::string_view message) {
        if (level != log::Level::Error) return;
        std::lock_guard lock(mutex_);
        errors_.emplace_back(message);
    });
}

// The listener holds a pointer to this object, so it must be gone before the members it writes to
// are.
Monkey::~Monkey() { log::removeListener(listener_); }

std::string Monkey::currentLine() const {
    std::lock_guard lock(mutex_);
    return current_;
}

bool Monkey::run() {
    watchWindow();
    // Notes the screen before the first event, because log() and fault() write the watched screen
    // into their lines.
    watch_.note(ScreenWatch::screenOf(game_.engine()));
    // The counter is a member because log lines, fault reports and the periodic checks read it; it
    // is still the index of the current event while step() runs.
    for (sent_ = 0; sent_ < options_.events && !stopRequested_; ++sent_) {
        step();
        // False is returned only here. With stopOnFault off the run goes to its end and returns
        // true even if faults were found.
        if (faults_ > 0 && options_.stopOnFault) return false;
    }
    return true;
}

int Monkey::checkCareersLoad() {
    log("restart (to read the careers back)");
    game_.restart();
    watch_.note(ScreenWatch::screenOf(game_.engine()));
    game_.driver().frames(kLeaveFrames);
    int careers = 0;
    for (int slot = 0; slot < int(CookieForLeague::LEAGUE_DATA_NAMES.size()); ++slot) {
        // Empty slots are passed over. The returned number counts slots that hold data, including
        // any whose career then fails to load.
        if (!CookieForLeague::haveDataInSlot(slot)) continue;
        ++careers;
        const std::string& name = CookieForLeague::LEAGUE_DATA_NAMES[size_t(slot)];
        if (!CookieForLeague::getLeagueData(name))
            fault("the career in " + name + " does not load");
    }
    // Turns errors logged during the restart and the loading into faults too, as no further event
    // would collect them.
    checkErrors();
    return careers;
}

void Monkey::step() {
    // Scene and name field are looked up before the event, since the event itself may change both.
    const bool inKick = inKickScene();
    const Kind kind = pick(inKick, inputField() != nullptr);
    perform(kind);
    afterEvent();
}

Monkey::Kind Monkey::pick(bool inKick, bool canType) {
    // Weights out of 100; the kick scene gets kick drags, a screen with a name field typing.
    struct Weighted {
        Kind kind;
        int weight;
    };
    static constexpr Weighted kScreens[] = {{Kind::TapButton, 52}, {Kind::TapAnywhere, 15},
                                            {Kind::Drag, 10},      {Kind::Back, 4},
                                            {Kind::Type, 7},       {Kind::Wait, 12}};
    static constexpr Weighted kKick[] = {{Kind::KickDrag, 30},    {Kind::TapButton, 28},
                                         {Kind::TapAnywhere, 15}, {Kind::Drag, 5},
                                         {Kind::Back, 5},         {Kind::Wait, 17}};
    // The enlarged ball waits for its tap, and a player looking at it mostly gives it one.
    if (inKick && bigBall() && uniformInt(0, 99) < 40) return Kind::TapBigBall;
    // The roll is used up along the table. On an ordinary screen 60 passes TapButton, leaving 60 -
    // 52 = 8, which is below 15 and gives TapAnywhere.
    int roll = uniformInt(0, 99);
    for (const Weighted& w : inKick ? std::span(kKick) : std::span(kScreens)) {
        // Without a field to type into, the share of Type goes to the buttons instead of being
        // lost.
        if (roll < w.weight) return w.kind == Kind::Type && !canType ? Kind::TapButton : w.kind;
        roll -= w.weight;
    }
    // Both tables add up to 100, so a roll of 0 to 99 finds its entry above; this serves a table
    // edited to a smaller sum.
    return Kind::Wait;
}

void Monkey::perform(Kind kind) {
    switch (kind) {
        case Kind::TapButton:
            return tapButton();
        case Kind::TapAnywhere:
            return tapAnywhere();
        case Kind::Drag:
            return drag(false);
        case Kind::KickDrag:
            return drag(true);
        case Kind::Back:
            // Logged before it is done, like the other events, so that the current line names the
            // event being carried out if the game hangs in it.
            log("back");
            return game_.driver().back();
        case Kind::Type:
            return typeName();
        case Kind::TapBigBall:
            tapBigBall();
            return;
        case Kind::Wait:
            return waitFrames();
    }
}

void Monkey::tapButton() {
    std::vector<GameObject*> buttons = tappable();
    if (buttons.empty()) return tapAnywhere();
    // A way back is one button among many, but taken as often as all the rest it would keep
    // the run near the title: the others weigh more.
    // A button tapped often weighs less, so that rarely seen ones (the match's start, a
    // season's end) are reached instead of the same few screens again.
    std::vector<double> weights;
    for (GameObject* b : buttons) {
        double base = looksLikeAWayOut(b->name()) ? 1.0 : kForwardWeight;
        // A fresh forward button weighs 4, after 20 taps 2 and after 60 taps 1, the same as a way
        // back never tapped. Counts go by name, so buttons of one name share theirs across
        // screens.
        weights.push_back(base * kNovelty / (kNovelty + double(tapsOf_[b->name()])));
    }
    std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
    GameObject* target = buttons[choose(rng_)];
    // Counting, finding the point and logging come before the tap, because the tap may destroy the
    // button.
    ++tapsOf_[target->name()];
    glm::vec2 at = pointIn(*target);
    log("tap " + point(at) + " " + target->name());
    game_.driver().tapAt(at, uniformInt(0, 1) ? Pointer::Touch : Pointer::Mouse);
}

void Monkey::tapAnywhere() {
    glm::vec2 size = stageSize();
    glm::vec2 at{uniform(0.0f, size.x - 1.0f), uniform(0.0f, size.y - 1.0f)};
    log("tap " + point(at));
    game_.driver().tapAt(at, uniformInt(0, 1) ? Pointer::Touch : Pointer::Mouse);
}

void Monkey::drag(bool kick) {
    glm::vec2 size = stageSize();
    glm::vec2 from{uniform(0.0f, size.x - 1.0f), uniform(0.0f, size.y - 1.0f)};
    glm::vec2 to{uniform(0.0f, size.x - 1.0f), uniform(0.0f, size.y - 1.0f)};
    int frames = uniformInt(3, 24);
    InitScene* scene = InitScene::instance;
    // Without a ball or a camera to find it with, a kick stays the random drag drawn above.
    if (kick && scene && scene->ball && scene->enableCam() && scene->enableCam()->camera()) {
        // From the ball, pulled back and aside as a kicker aims, sometimes far past the edge.
        glm::vec3 ball = scene->ball->transform().position();
        glm::vec2 pixels = glm::vec2(scene->enableCam()->camera()->worldToScreenPoint(ball));
        glm::vec2 view = game_.engine().render().viewSize();
        // Turns render pixels into stage units. With a view of 1920x1080 and a stage of 1280x720,
        // a ball at pixel 960,540 gives 640,360. A view without size would divide by zero, so the
        // random start is kept then.
        if (view.x > 0 && view.y > 0) from = pixels * size / view;
        from += glm::vec2(uniform(-12.0f, 12.0f), uniform(-12.0f, 12.0f));
        // Stage y grows upwards, so the negative range pulls down from the ball by 40 to 420
        // units. The end is not clamped to the stage.
        to = from + glm::vec2(uniform(-260.0f, 260.0f), uniform(-420.0f, -40.0f));
        frames = uniformInt(6, 20);
    }
    const Pointer pointer = uniformInt(0, 1) ? Pointer::Touch : Pointer::Mouse;
    log(std::string(kick ? "kick " : "drag ") + point(from) + " " + point(to) + " /" +
        std::to_string(frames));
    game_.driver().drag(from, to, frames, pointer);
}

TouchBallPanel* Monkey::bigBall() const {
    auto* panel = game_.engine().findObjectOfType<TouchBallPanel>();
    // Once the ball has been clicked it no longer waits for a tap. The ball and camera are checked
    // here, so tapBigBall() can use both without asking again.
    if (!panel || panel->clickedBall || !panel->ball() || !panel->camera()) return nullptr;
    if (!panel->gameObject().activeInHierarchy()) return nullptr;
    return panel;
}

bool Monkey::tapBigBall() {
    TouchBallPanel* panel = bigBall();
    if (!panel) return false;
    BigBall* big = panel->ball();
    // Anywhere on the ball, sometimes just off its edge; a little ahead of a rolling ball.
    const float along = uniform(0.0f, 6.2832f);
    // Up to 1.1 times the radius, so about one tap in eleven is aimed outside the edge.
    const float out = uniform(0.0f, 1.1f) * big->ballRadius;
    const glm::vec2 centre{big->transform().localPosition()};
    // The last term moves the aim by a sixtieth of the ball's speed, one frame's way at 60 frames
    // a second. The sum is in the panel's local space and still has to be converted for the
    // driver.
    const glm::vec2 local =
        centre + out * glm::vec2(std::cos(along), std::sin(along)) + glm::vec2(big->spd) / 60.0f;
    const glm::vec2 at = panel->camera()->localToScreen(local);
    log("tap ball " + point(at));
    game_.driver().tapAt(at, Pointer::Touch);
    return true;
}

void Monkey::typeName() {
    GameObject* field = inputField();
    // The field was seen when the event was picked, but is looked up again here; if none can be
    // tapped, a button gets the event.
    if (!field) return tapButton();
    static const std::vector<std::string> kPieces = {"a",  "e",  "i", "o", "r", "n", "s",
                                                     "l",  "M",  "K", " ", "é", "ñ", "ü",
                                                     "王", "李", "'", "-", "0", "7"};
    std::string name;
    // Counts pieces, not bytes, as some take several in UTF-8. Zero is allowed, so an empty name
    // is committed as well.
    int length = uniformInt(0, kMaxNameLength);
    for (int i = 0; i < length; ++i)
        name += kPieces[size_t(uniformInt(0, int(kPieces.size()) - 1))];
    glm::vec2 at = pointIn(*field);
    log("type " + point(at) + " \"" + name + "\"");
    game_.driver().tapAt(at, Pointer::Touch);
    // The text arrives as an input method commits it, into whatever holds the focus now.
    QObject* focused = QGuiApplication::focusObject();
    // The tap may not have given anything the focus; the event then was just a tap.
    if (!focused) return;
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(name));
    QCoreApplication::sendEvent(focused, &event);
    game_.driver().frames(2);
}

void Monkey::waitFrames() {
    int frames = uniformInt(5, 90);
    log("wait " + std::to_string(frames));
    game_.driver().frames(frames);
}

void Monkey::afterEvent() {
    game_.driver().frames(uniformInt(kMinGapFrames, kMaxGapFrames));
    // Called once an event, and also during the long tries to leave a screen, so whoever set it
    // can tell that the run still moves. It may be unset.
    if (beat_) beat_();
    // Comes before the restart, so errors logged on the way out are reported for the event that
    // caused them.
    checkErrors();
    // Quitting is something a player may do, so it is answered with a restart and not counted as a
    // fault. The window's frames then have to be watched anew.
    if (game_.engine().quitting()) {
        log("restart (the game quit)");
        ++restarts_;
        game_.restart();
        watchWindow();
    }
    // The counter starts at 0, so the first check comes after the event with index 49, the
    // fiftieth.
    if ((sent_ + 1) % kDrawCheckEvery == 0) checkDrawing();
    checkStuck();
    if (options_.screenshotEvery > 0 && (sent_ + 1) % options_.screenshotEvery == 0)
        game_.driver().screenshot("monkey-" + std::to_string(options_.seed) + "-" +
                                  std::to_string(sent_ + 1));
}

void Monkey::checkErrors() {
    std::vector<std::string> errors;
    {
        std::lock_guard lock(mutex_);
        // Empties the shared list in one go and lets the lock go before fault() runs. Its
        // screenshot could log an error itself, and the listener would then need the same lock.
        errors.swap(errors_);
    }
    for (const std::string& e : errors) fault("error logged: " + e);
}

void Monkey::checkDrawing() {
    // Frames shown since the last check prove that the window draws, so nothing has to be asked of
    // it.
    if (swaps_ > swapsAtCheck_) {
        swapsAtCheck_ = swaps_;
        return;
    }
    QQuickWindow& window = game_.host().window().view();
    // A still screen may have had no reason to draw. A frame is asked for, and only if none comes
    // within the wait is it a fault.
    window.update();
    QElapsedTimer waited;
    waited.start();
    // Events are processed while waiting, because the requested redraw depends on the event loop
    // running.
    while (swaps_ == swapsAtCheck_ && waited.elapsed() < kDrawWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (swaps_ == swapsAtCheck_)
        fault("the window drew no frame for " + std::to_string(kDrawCheckEvery) + " events");
    swapsAtCheck_ = swaps_;
}

void Monkey::checkStuck() {
    if (watch_.note(ScreenWatch::screenOf(game_.engine()))) return;
    if (watch_.sameFor() < options_.stuckEvents) return;
    if (tryToLeave()) return;
    fault("stuck on " + watch_.current() + ": neither the back key nor any shown button leaves it" +
          matchState());
    // The same screen is reported again only after it has stayed for a further full count, not at
    // each following event.
    watch_.restartCount();
}

// What a match still being played waits for, to tell one stuck match from another.
std::string Monkey::matchState() {
    const MatchSimulator* match = MatchSimulator::instance();
    // Outside a match the fault text gets no addition.
    if (!match) return {};
    std::string state = " (match at minute " + std::to_string(match->currentTime()) +
                        (match->isExtraMatchTime() ? " of extra time"
                         : match->isFirstHalf()    ? " of the first half"
                                                   : " of the second half");
    if (!match->isRunning()) state += ", over";
    if (match->paused) state += ", paused";
    if (match->needWaitGT) state += ", waiting for the goal-attempt offer";
    if (match->isWaitingPlayerOperate()) state += ", waiting for the player's kick";
    return state + ")";
}

bool Monkey::tryToLeave() {
    const std::string screen = watch_.current();
    // Compares with the name taken on entry. The watch learns of a new screen only through note(),
    // which is not called in here.
    auto left = [&] { return ScreenWatch::screenOf(game_.engine()) != screen; };
    // Taken before the first try, so that the comparison at the end covers the whole time spent
    // here.
    const size_t textsBefore = textsHash(game_.driver());
    log("leave? back");
    game_.driver().back();
    game_.driver().frames(kLeaveFrames);
    if (left()) return true;
    // The kick scene is left by playing the chance: a kick drawn from the ball, then the tap
    // on the enlarged ball that comes up.
    for (int attempt = 0; inKickScene() && attempt < kKickTries; ++attempt) {
        drag(true);
        game_.driver().frames(kLeaveFrames);
        // An enlarged ball that was tapped gets four times the usual wait, 240 frames, for the
        // kick to play out.
        if (tapBigBall()) game_.driver().frames(kLeaveFrames * 4);
        if (beat_) beat_();
        if (left()) return true;
    }
    std::vector<GameObject*> buttons = tappable();
    // Likely ways out come first; within both groups the buttons keep their order.
    std::stable_partition(buttons.begin(), buttons.end(),
                          [](GameObject* b) { return looksLikeAWayOut(b->name()); });
    // A tap can destroy buttons still waiting in the list. The handles show that, and each button
    // is asked again whether something blocks it just before its turn.
    std::vector<Handle<GameObject>> held(buttons.begin(), buttons.end());
    for (Handle<GameObject>& button : held) {
        if (!button || !game_.driver().tapBlocker(button.get()).empty()) continue;
        glm::vec2 at = pointIn(*button);
        log("leave? tap " + point(at) + " " + button->name());
        game_.driver().tapAt(at, Pointer::Touch);
        game_.driver().frames(kLeaveFrames);
        if (beat_) beat_();
        if (left()) return true;
    }
    log("leave? wait " + std::to_string(kLastWaitFrames));
    game_.driver().frames(kLastWaitFrames);
    if (left()) return true;
    // A screen that moves on by itself (a match playing) is given much longer.
    const bool moving = textsHash(game_.driver()) != textsBefore;
    if (moving && watch_.sameFor() < options_.stuckEvents * kMovingScreenFactor) {
        watch_.restartCount();
        return true;
    }
    return false;
}

std::vector<GameObject*> Monkey::tappable() const {
    std::vector<GameObject*> found;
    UiDriver& driver = game_.driver();
    auto add = [&](GameObject& object) {
        // An empty answer means that nothing stops a tap from reaching the object, so covered or
        // disabled ones are not offered.
        if (driver.tapBlocker(&object).empty()) found.push_back(&object);
    };
    Engine& engine = game_.engine();
    for (UiButton* b : engine.findObjectsOfType<UiButton>()) add(b->gameObject());
    for (UiToggle* t : engine.findObjectsOfType<UiToggle>()) add(t->gameObject());
    for (UiSlider* s : engine.findObjectsOfType<UiSlider>()) add(s->gameObject());
    for (UiInputField* f : engine.findObjectsOfType<UiInputField>()) add(f->gameObject());
    return found;
}

GameObject* Monkey::inputField() const {
    for (UiInputField* f : game_.engine().findObjectsOfType<UiInputField>())
        if (game_.driver().tapBlocker(&f->gameObject()).empty()) return &f->gameObject();
    return nullptr;
}

glm::vec2 Monkey::pointIn(const GameObject& element) {
    // The object must carry a UiElement. The 0.3 to 0.7 range keeps the point in the middle part
    // of the rectangle, away from its edges.
    glm::vec4 r = element.getComponent<UiElement>()->item().windowRect();
    float x = r.x + r.z * uniform(0.3f, 0.7f);
    float y = r.y + r.w * uniform(0.3f, 0.7f);
    // The rectangle counts y downwards, the driver upwards. On a stage 720 high, a point at y 125
    // in the window becomes 595.
    return {x, stageSize().y - y};
}

glm::vec2 Monkey::stageSize() const { return game_.engine().ui().layoutSize(); }

bool Monkey::inKickScene() const { return game_.engine().activeScene() == kKickScene; }

void Monkey::log(const std::string& line) {
    // The screen is the one last noted, so the line names where the event began and not where it
    // led.
    std::string full =
        std::to_string(sent_) + " " + line + " @" + ScreenWatch::topOf(watch_.current());
    {
        std::lock_guard lock(mutex_);
        current_ = full;
    }
    eventLog_ << full << '\n';
    // Flushed at once, so the line is already written out if the event that follows brings the
    // process down.
    eventLog_.flush();
}

void Monkey::fault(const std::string& what) {
    // Only counts and reports; run() decides whether to stop. The number also goes into the
    // screenshot's name, so pictures of one run do not replace each other.
    ++faults_;
    std::string line = "FAULT " + std::to_string(faults_) + " at event " + std::to_string(sent_) +
                       " on " + watch_.current() + ": " + what;
    std::cerr << line << std::endl;
    eventLog_ << line << std::endl;
    game_.driver().screenshot("monkey-" + std::to_string(options_.seed) + "-fault-" +
                              std::to_string(faults_));
}

void Monkey::watchWindow() {
    QQuickWindow* window = &game_.host().window().view();
    // With a direct connection the count rises on the thread that emits the signal, which in Qt
    // Quick may be the render thread, without waiting for the event loop. The window as context
    // ends the connection when it is destroyed.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [this] { ++swaps_; }, Qt::DirectConnection);
    // Starts the next drawing check from here, so frames counted before the call are not taken for
    // new ones.
    swapsAtCheck_ = swaps_;
}

float Monkey::uniform(float lo, float hi) {
    // Random choices all draw from the one generator, so an added or dropped draw shifts
    // everything after it, and a seed then plays a different run.
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

// Both ends are included, unlike the float version, whose upper end is excluded.
int Monkey::uniformInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

}  // namespace brv
