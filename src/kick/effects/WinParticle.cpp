/*
 * Polls the session each frame for a win and then shows the confetti once. start() hides the child
 * and disables the component outside league play or in a replay, which ends the polling.
 */
#include "kick/effects/WinParticle.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void WinParticle::start() {
    if (GameObject* p = gameObject().childByName("particle")) p->setActive(false);
    if (GameSession::mode != GameMode::LEAGUE || GameSession::isReplay) setEnabled(false);
}

void WinParticle::update() {
    const GameSession* s = GameSession::instance;
    const LevelData* level = ACam::levelData();
    if (_isGoal || !s || !s->isWin() || !level || level->isPassOrDribble()) return;
    show();
}

// Sets the flag even when called from outside, so update() will not show the confetti a second
// time.
void WinParticle::show() {
    _isGoal = true;
    if (GameObject* p = gameObject().childByName("particle")) {
        p->setActive(true);
        if (auto* e = p->getComponent<UiElement>()) e->invoke("restart");
    }
}

}  // namespace brv
