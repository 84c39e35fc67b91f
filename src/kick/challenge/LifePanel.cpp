/*
 * Keeps the row of balls in step with the session's lives. start registers a callback and sets the
 * first state; later changes arrive through onLifeChange, which compares what is shown with the
 * life count.
 */
#include "kick/challenge/LifePanel.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "kick/challenge/PlaceOver.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

GameObject* LifePanel::ball(int i) const { return gameObject().find("ball" + std::to_string(i)); }

GameObject* LifePanel::ballAni(int i) const {
    return gameObject().find("Panel/ballAni" + std::to_string(i));
}

void LifePanel::start() {
    GameSession* session = GameSession::instance;
    if (GameSession::mode != GameMode::CHALLANGE || GameSession::isReplay || !session) {
        gameObject().setActive(false);
        return;
    }
    _listening = std::make_shared<bool>(true);
    // The callback holds its own share of the flag and tests it before touching this, which may be
    // gone by then.
    session->onLifeChangeHander.push_back([this, alive = _listening] {
        if (*alive) onLifeChange();
    });
    const int life = session->life();
    for (int i = 1; i <= kBalls; ++i) {
        GameObject* b = ball(i);
        if (!b) continue;
        if (life < i) b->setActive(false);
        if (GameObject* ani = ballAni(i)) placeOver(*ani, *b);
    }
}

void LifePanel::onLifeChange() {
    const GameSession* session = GameSession::instance;
    if (!session) return;
    const int life = session->life();
    for (int i = 1; i <= kBalls; ++i) {
        GameObject* b = ball(i);
        if (!b) continue;
        GameObject* ani = ballAni(i);
        // Comparing with the shown state handles jumps and repeats: from 3 lives to 1, balls 2 and
        // 3 both hide, and a second call changes nothing.
        const bool shown = b->activeSelf();
        if (shown && life < i) {
            b->setActive(false);
            if (ani) ani->setActive(true);
        } else if (!shown && life >= i) {
            b->setActive(true);
            if (ani) ani->setActive(true);
        }
    }
}

void LifePanel::onDestroy() {
    // The flag is null if start hid the panel and returned early.
    if (_listening) *_listening = false;
}

}  // namespace brv
