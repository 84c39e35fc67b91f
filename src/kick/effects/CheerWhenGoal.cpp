/*
 * Hides the picture in awake() and leaves the rest to a single routine, which polls the session
 * each frame until the attempt is won and then runs cheer, show and shake in that order. The
 * routine ends after the shake, so a picture cheers once by itself.
 */
#include "kick/effects/CheerWhenGoal.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void CheerWhenGoal::awake() {
    if (auto* e = gameObject().getComponent<UiElement>()) e->setAlpha(0.0f);
}

void CheerWhenGoal::start() {
    // Returning before the routine starts leaves the picture at the zero alpha that awake() gave
    // it.
    if (GameSession::mode == GameMode::ACADEMY) {
        setEnabled(false);
        return;
    }
    startRoutine(cheerOnGoal());
}

Routine CheerWhenGoal::cheerOnGoal() {
    while (!GameSession::instance || !GameSession::instance->isWin()) co_await nextFrame();
    _cheering = true;
    auto* e = gameObject().getComponent<UiElement>();
    if (e) e->invoke("cheer");
    // The picture becomes visible one frame after the cheer event, so the event is raised while it
    // is still transparent.
    co_await nextFrame();
    if (e) e->setAlpha(1.0f);
    co_await seconds(kShakeDelay);
    shake();
}

void CheerWhenGoal::shake() {
    auto* e = gameObject().getComponent<UiElement>();
    if (!e) return;
    // The shake yields displacements, so each is added to the offset held before it began, and the
    // picture moves about its own place.
    const glm::vec2 rest = e->offset();
    tweenShake(e, kShakeSeconds, glm::vec3(kShakeStrength, kShakeStrength, 0.0f), kShakeVibrato,
               kShakeRandomness, [e, rest](glm::vec3 o) { e->setOffset(rest + glm::vec2(o)); });
}

}  // namespace brv
