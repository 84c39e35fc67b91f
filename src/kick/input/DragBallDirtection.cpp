/*
 * Turns a press, a drag and a release on the pitch into the direction and power of a kick. update
 * drives it: a press goes to onStartDrag, each later frame of the drag to refreshView, which works
 * out the aim, draws it and passes it to the session, and the release to release, which picks
 * cancel or commit. The _isDone flag set by commit blocks further drags until update sees the shot
 * in play and calls reset.
 */
#include "kick/input/DragBallDirtection.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/Settings.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/effects/KickSound.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/input/DragPlayerDestination.hpp"
#include "kick/input/KickPointer.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace T = KickInputTuning;

namespace {
constexpr float kSuperZone = 1.5f;     // times maxDragDis: the drag reaches super power
constexpr float kSuperLength = 1.25f;  // times maxDragDis: the longest line, and its power
constexpr float kRingHeight = 0.1f;
constexpr float kEffectLift = 0.1f;
const glm::vec4 kCancelColor{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

void hide(const Handle<GameObject>& o) {
    if (GameObject* g = o.get()) g->setActive(false);
}
}  // namespace

bool DragBallDirtection::superPowerAllowed() {
    const MatchSimulator* match = MatchSimulator::instance();
    return bool(ShoesBuff::superPower) && GameSession::mode == GameMode::LEAGUE && match &&
           !match->evo().isEvent();
}

void DragBallDirtection::start() {
    if (GameObject* line = gameObject().childByName("lineRender"))
        _lineRender = line->getComponent<LineRender>();
    startDragDis = 3.0f;
    _startFrame = static_cast<int>(engine().clock().frameCount);
    showEffect(false);
    _superPowerEnable = superPowerAllowed();
    // Runs after _lineRender is found and before setEnabled(false), so a replay or dribble level
    // is left with the line, ring and hints hidden.
    reset();
    auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    if (GameSession::isReplay || (level && level->isDribble())) setEnabled(false);
}

glm::vec3 DragBallDirtection::ballPos() const {
    GameObject* b = ball.get();
    return b ? b->transform().position() : glm::vec3(0.0f);
}

glm::vec3 DragBallDirtection::groundPoint(glm::vec2 pointer) const {
    return KickPointer::groundPoint(engine(), pointer, ballPos().y);
}

void DragBallDirtection::update() {
    const GameSession* session = GameSession::instance;
    const Input& input = engine().input();
    if (engine().clock().frameCount - _startFrame < T::kStartFrames) return;
    if (!session || !session->isFirstBallReady || engine().clock().timeScale == 0.0f) return;
    // Set afresh each frame, so a ring hidden by reset comes back on the next frame, while one
    // hidden by commit stays away because _isDone is set.
    if (GameObject* ring = ballRange.get()) {
        ring->setActive(!session->shooted && !_isDone);
        ring->transform().setPosition({ballPos().x, kRingHeight, ballPos().z});
    }
    if (_isDone) {
        // reset clears _isDone, so this frame goes on, only to stop at the shooted test below.
        // Once the session clears shooted, a press can start a new drag.
        if (session->shooted) reset();
        if (_isDone) return;
    }
    if (session->shooted) return;
    // A press on a teammate's run-target marker drags his run, not the ball.
    const bool pressed = input.pointerPressed() && !input.pointerOverUi() &&
                         !DragPlayerDestination::isDragingPlayer();
    if (pressed) {
        onStartDrag(groundPoint(input.pointerPosition()), true);
        refreshView(_downPos);  // a press alone has no power
    }
    if (input.pointerReleased()) {
        // Read before _isDragingBall is cleared; the release would otherwise find no drag to
        // finish.
        const bool dragging = _isDragingBall && _realDrag;
        _isDragingBall = false;
        if (KickPointer::canceled(input)) {
            // The window lost focus or changed size: nothing was released on purpose.
            if (dragging) reset();
        } else if (dragging && powerPercent != 0.0f) {
            release(groundPoint(input.pointerPosition()));
        }
        return;
    }
    // The lesson's hand drives the display itself; a pointer resting by an edge then warns of
    // nothing.
    if (!pressed && _isDragingBall && _realDrag) {
        refreshView(groundPoint(input.pointerPosition()));
        isMouseOffScreen();
    }
}

// The end point only decides between cancel and commit; direction and power stay those of the last
// refreshView. A short drag is settled by the first test, so isMouseOffScreen, which lights hints
// as it looks, is not called for it.
void DragBallDirtection::release(glm::vec3 end) {
    const float moved = glm::length(end - _downPos);
    log::info("drag released {:.2f} m from its start", moved);
    if (moved <= T::kMinDragDis || isMouseOffScreen()) {
        cancel();
    } else {
        commit();
    }
}

void DragBallDirtection::cancel() {
    reset();
    Settings& settings = engine().settings();
    if (settings.hasKey(kCancelTutoKey)) {
        showHint(cancelHint.get(), LM::getText("cancelled"), kCancelColor, kCancelHintSeconds);
        KickSound::play(&SoundManager::slide);
    } else {
        // The first time, the picture lesson that stops the clock; the short card where no
        // screen can open.
        if (!KickSceneScreens::current().openImageTuto(kCancelPicture))
            showHint(cancelTuto.get(), LM::getText("dragEdgeCancelTuto"), glm::vec4(1.0f),
                     kTutoSeconds);
        settings.setInt(kCancelTutoKey, 1);
    }
}

// Needs a live session: update has returned early without one, so the pointer is used unchecked.
// The edge hints need no hiding, since the isMouseOffScreen call that let the release through has
// just put them out.
void DragBallDirtection::commit() {
    GameSession* session = GameSession::instance;
    session->shootDir = shootDir;
    session->powerPercent = powerPercent;
    touchBallPanel = TouchBallPanel::create(uiRoot.get());
    session->powerAndDirSelected = true;
    session->superPower = _dragTooLong;
    _isDone = true;
    showEffect(false);
    hide(ballRange);
    if (LineRender* a = arrow.get()) a->show(false);
    if (_lineRender) _lineRender->show(false);
}

void DragBallDirtection::showHint(GameObject* hint, const std::string& text, glm::vec4 color,
                                  float seconds) {
    if (!hint) return;
    if (auto* label = hint->find("text"); label && label->getComponent<UiElement>()) {
        label->getComponent<UiElement>()->set("text", text);
        label->getComponent<UiElement>()->set("color", color);
    }
    hint->setActive(true);
    // Stops the timer of an earlier showing. Without this, a second cancel 1 second after the
    // first would lose its 1.6 second hint after 0.6 seconds.
    engine().tweens().killTarget(hint);
    delayedCall(hint, seconds, [h = Handle<GameObject>(hint)] { hide(h); }).unscaled();
}

void DragBallDirtection::reset() {
    if (LineRender* a = arrow.get()) a->show(false);
    if (_lineRender) _lineRender->show(false);
    hide(ballRange);
    showEffect(false);
    for (auto* h : {&leftHint, &rightHint, &topHint, &downHint}) hide(*h);
    _isDragingBall = false;
    _dragTooLong = false;
    _isDone = false;
}

void DragBallDirtection::onStartDrag(glm::vec3 downPos, bool realDrag) {
    _downPos = downPos;
    _dragTooLong = false;
    _isDragingBall = true;
    // With realDrag false, other code moves the display through refreshView: update then neither
    // redraws it nor commits on release.
    _realDrag = realDrag;
    hide(cancelTuto);
}

void DragBallDirtection::refreshView(glm::vec3 end) {
    powerPercent = 0.0f;
    const glm::vec3 delta = end - _downPos;
    const float length = glm::length(delta);
    float limit = maxDragDis;
    // With maxDragDis at 4, for example, the zone starts at 6: a drag of 5.9 is limited to 4 and
    // gives power 1, one of 6 jumps to the limit of 5 and gives 1.25. Without super power the
    // limit stays 4.
    if (length >= kSuperZone * maxDragDis) {
        _dragTooLong = _superPowerEnable;
        if (_superPowerEnable) limit = kSuperLength * maxDragDis;
    } else {
        _dragTooLong = false;
    }
    const KickPointer::DragAim aim = KickPointer::aimOf(delta, limit);
    const float a = aim.drawn;
    const glm::vec3 v = aim.away;
    const glm::vec3 lift = kUp * T::kLineLift;
    // The line starts half a metre from the ball's centre. At a drawn length of 0.3 its end would
    // lie nearer the ball than its start, so the arrow head waits until the length passes 0.5.
    const glm::vec3 from = ballPos() - v * 0.5f + lift;
    const glm::vec3 to = ballPos() - v * a + lift;
    if (_lineRender) {
        _lineRender->setPositions(from, to);
        _lineRender->show(true);
    }
    if (LineRender* head = arrow.get()) {
        head->setPositions(to, to - v * T::kArrowLength);
        head->show(a > 0.5f);
    }
    shootDir = aim.shootDir();
    powerPercent = aim.power(maxDragDis);
    updateLineColor();
    GameSession* session = GameSession::instance;
    // The session follows the drag live; powerAndDirSelected, set in commit, marks the choice as
    // made. A drag without power leaves the last values there.
    if (powerPercent != 0.0f && session) {
        session->shootDir = shootDir;
        session->powerPercent = powerPercent;
    }
}

void DragBallDirtection::updateLineColor() {
    const GameSession* session = GameSession::instance;
    if (_dragTooLong) {
        shakeColor();
        showEffect(true);
        GameObject* holder = session ? session->HoldingBallTeamMate().get() : nullptr;
        const glm::vec3 at =
            holder ? holder->transform().position() : ballPos() * glm::vec3(1, 0, 1);
        if (GameObject* fx = superPowerEffect.get())
            fx->transform().setPosition(at + kUp * kEffectLift);
    } else {
        // The session may still hold 1.25 from a frame in the super zone, and the clamp keeps the
        // mix between the two end colours.
        const float p = std::clamp(session ? session->powerPercent : powerPercent, 0.0f, 1.0f);
        _lineColor = power1Color + (power3Color - power1Color) * p;
        showEffect(false);
    }
    if (_lineRender) _lineRender->setColor(_lineColor);
    if (LineRender* head = arrow.get()) head->setColor(_lineColor);
}

// Swings the colour between red at 0 and white at 1, one kShakeStep a call, so its pace follows
// the frame rate. A step of 0.25 would run 0, 0.25, 0.5, 0.75, 1 and back.
void DragBallDirtection::shakeColor() {
    const float t = std::clamp(_colorProgress, 0.0f, 1.0f);
    _lineColor = {1.0f, t, t, 1.0f};
    if (_colorFlag == 1) {
        _colorProgress += T::kShakeStep;
        if (_colorProgress >= 1.0f) {
            _colorFlag = 0;
            _colorProgress = 1.0f;
        }
    } else {
        _colorProgress -= T::kShakeStep;
        if (_colorProgress <= 0.0f) {
            _colorFlag = 1;
            _colorProgress = 0.0f;
        }
    }
}

void DragBallDirtection::showEffect(bool on) {
    GameObject* fx = superPowerEffect.get();
    // updateLineColor calls this each time the view is refreshed; leaving when the state is
    // unchanged keeps the sound to the moment the effect comes on.
    if (!fx || fx->activeSelf() == on) return;
    fx->setActive(on);
    if (on) KickSound::play(&SoundManager::superPowerEffect);
}

bool DragBallDirtection::isMouseOffScreen() {
    for (auto* h : {&leftHint, &rightHint, &topHint, &downHint}) hide(*h);
    const Input& input = engine().input();
    const glm::vec2 p = input.pointerPosition();
    const float w = static_cast<float>(input.screenWidth());
    const float h = static_cast<float>(input.screenHeight());
    bool off = false;
    auto show = [&off](const Handle<GameObject>& hint) {
        off = true;
        if (GameObject* g = hint.get()) g->setActive(true);
    };
    if (p.x <= T::kEdgeMargin) {
        show(leftHint);
    } else if (p.x > w - T::kEdgeMargin) {
        show(rightHint);
    }
    // Tested apart from the sides, so a corner lights two hints. A small y lights the lower one: y
    // counts from the bottom.
    if (p.y < T::kEdgeMargin) {
        show(downHint);
    } else if (p.y > h - T::kEdgeMargin) {
        show(topHint);
    }
    return off;
}

}  // namespace brv
