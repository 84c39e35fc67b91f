/*
 * Runs the figure to endPos and hands over to the main state on arrival or as soon as the ball is
 * within range. The end of the game is checked first, then the pause, then the ball, and only then
 * does he take a step. The pause keeps the body's velocity in _lastVel, which the end check also
 * uses.
 */
#include "kick/ai/friend/FriendRunDestinationAI.hpp"

#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"

namespace brv {

void FriendRunDestinationAI::start() {
    _startPos = transform().position();
    moveComp = gameObject().getComponent<PlayerMove>();
    if (moveComp) moveComp->rotateSpd = kTurnSpeed;
    player = gameObject().getComponent<BasePlayer>();
    _rig = gameObject().getComponent<Rigidbody>();
    if (player) maxSpd = player->maxSpd * (ShoesBuff::moveFaster() ? kFasterSpeed : 1.0f);
    friendplay::wakeBody(player, _ani);
    _startTime = float(engine().clock().time);
    levelData = ACam::levelData();
}

void FriendRunDestinationAI::onUpdate() {
    if (!GameSession::instance || !_rig) return;
    runChecks({
        [this] { return checkIsGameEnd(); },
        [this] { return checkPaused(); },
        [this] { return checkNeedChaseBall(); },
        [this] { return checkNeedRunPosition(); },
    });
}

bool FriendRunDestinationAI::checkIsGameEnd() {
    if (!GameSession::instance->isEnd) return false;
    // This check runs ahead of the pause check, so a body may still be frozen here; it is released
    // before the next state gets it.
    friendplay::thaw(*_rig, _paused, _lastVel);
    if (levelData && levelData->isPass())
        setAI<PlayerRestAI>();
    else
        friendplay::toMainState(*this);
    return true;
}

bool FriendRunDestinationAI::checkPaused() {
    return friendplay::freezeWhilePaused(*_rig, _paused, _lastVel);
}

bool FriendRunDestinationAI::checkNeedChaseBall() {
    if (!player || !player->ground || !_ball) return false;
    // Measured along the ground, so a high ball overhead counts as near.
    if (friendplay::flatDis(transform().position(), _ball->transform().position()) > range)
        return false;
    resetAI();
    return true;
}

bool FriendRunDestinationAI::checkNeedRunPosition() {
    // Uses the full 3D distance, so endPos must be at about the height of his transform for him to
    // arrive.
    if (glm::distance(transform().position(), endPos) < kArrived) {
        resetAI();
        return true;
    }
    if (moveComp) moveComp->moveUpdate(endPos, maxSpd, 0.0f, ArriveMoveEnum::PRE_DECELERATE, false);
    return true;
}

void FriendRunDestinationAI::resetAI() { friendplay::toMainState(*this); }

}  // namespace brv
