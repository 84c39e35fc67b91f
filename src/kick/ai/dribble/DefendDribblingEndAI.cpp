/*
 * Plays one of two tackle animations chosen at random, holds it for a fixed time through delayTo,
 * then plays the matching reset. aniDex links the steps: start picks it, and recover uses it to
 * find the reset that belongs to the tackle. The shadow stays off from start until the recovery
 * ends, and only then does _watchBall let onUpdate turn him.
 */
#include "kick/ai/dribble/DefendDribblingEndAI.hpp"

#include "engine/core/Random.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void DefendDribblingEndAI::start() {
    KeeperBody::setShadow(gameObject(), false);
    aniDex = Random::value() < 0.5f ? 1 : 2;
    const char* animation = aniDex == 1 ? "taclePlayer" : "taclePlayer2";
    const GameObject* ball = _ball.get();
    const bool leftOfBall = ball && transform().position().x < ball->transform().position().x;
    KeeperBody::mirror(gameObject(), animation, leftOfBall ? -1.0f : 1.0f);
    if (_ani) _ani->playAni(animation);
    delayTo([this] { recover(); }, kHold);
}

void DefendDribblingEndAI::recover() {
    const char* reset = aniDex == 1 ? "tacle_player_reset" : "tacle_player_reset2";
    auto done = [this] {
        _watchBall = true;
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->stand();
        KeeperBody::setShadow(gameObject(), true);
    };
    // With no animation component there is no callback to wait for, so the finishing step runs at
    // once.
    if (!_ani) {
        done();
        return;
    }
    Handle<DefendDribblingEndAI> self(this);
    _ani->playAni(reset, false, [self, done] {
        // By the time this is called the state may be gone or replaced, and its finish must not
        // disturb the next one.
        if (self && !self->replaced()) done();
    });
}

void DefendDribblingEndAI::onUpdate() {
    const GameSession* session = GameSession::instance;
    if (!_watchBall || (session && session->dribblingPaused)) return;
    const GameObject* ball = _ball.get();
    auto* move = gameObject().getComponent<PlayerMove>();
    if (ball && move) move->looAtTarget(ball->transform().position(), kTurnSpeed);
}

}  // namespace brv
