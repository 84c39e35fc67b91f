/*
 * Waits until the keeper is at rest, then shows one reaction chosen from who has touched the ball.
 * onUpdate triggers this once and showAni chooses; only the applause runs on, as a routine that
 * follows the player frame by frame.
 */
#include "kick/ai/keeper/KeeperHappyAI.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperHappyAI::onUpdate() {
    if (_shown) return;
    const APlayer* body = gameObject().getComponent<APlayer>();
    if (body && !body->ground) return;
    if (ReactionMotion::speed2(gameObject()) >= kRestSpeed * kRestSpeed) return;
    _shown = true;
    showAni();
}

void KeeperHappyAI::showAni() {
    if (auto* body = gameObject().getComponent<APlayer>()) body->disableAni = true;
    ReactionMotion::stopBody(gameObject());
    const GameSession* session = GameSession::instance;
    if (!session || !_ani) return;
    const GameObject* clearer = session->lastHitBallPlayer.get();
    const glm::vec3 at = transform().position();
    if (clearer && !session->hitKeeper && session->hitPlayer) {
        const glm::vec3 to = clearer->transform().position() - at;
        // Measured from the direction into the goal: a clearer 3 m beside him is at 90 degrees and
        // is applauded, one straight behind him is at 0 and is not.
        const float off = ReactionMotion::flatAngle(to, {0, 0, 1});
        if (off >= kApplaudDegrees && glm::length(to) < kApplaudNear) {
            startRoutine(applause(session->lastHitBallPlayer));
            return;
        }
    }
    if (!session->hitKeeper) {
        _ani->playAni("end");
        return;
    }
    const bool facesField = glm::dot(transform().forward(), glm::vec3(0, 0, -1)) >= 0.0f;
    // Facing away from the field he always shows "happy"; facing it, "happy2" comes up about half
    // the time.
    if (Random::value() < 0.5f && facesField)
        _ani->playAni("happy2", true);
    else
        _ani->playAni("happy");
}

Routine KeeperHappyAI::applause(Handle<GameObject> player) {
    _ani->playAni("applause", true);
    PlayerMove* move = gameObject().getComponent<PlayerMove>();
    for (int frame = 0;; ++frame) {
        const GameObject* p = player.get();
        // The handle is asked again after each wait because the player may be gone; the routine
        // then ends without the closing pose.
        if (!p) co_return;
        if (move) move->looAtTarget(p->transform().position(), kTurnPerFrame);
        if (frame > 0 &&
            glm::distance(p->transform().position(), transform().position()) > kApplaudFar) {
            _ani->playAni("end");
            co_return;
        }
        co_await nextFrame();
    }
}

}  // namespace brv
