/*
 * Sends a defender to the ball after a goal and has him kick it away with a turning kick, after
 * which he becomes a sad defender. The update runs him to the ball and checks on each grounded
 * frame whether it is still worth fetching. On arrival control passes to a chain of delays and
 * pose callbacks: kick, short pause, getting up. Each way out goes through end, which also stops
 * the update.
 */
#include "kick/ai/defender/EnemeykickBallAfterGoalAI.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/ai/defender/EnemeyPlayerSadAI.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/figure/TurnBackKickHelper.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "kick/visual/SimpleShadow.hpp"

namespace brv {

float EnemeykickBallAfterGoalAI::getShootAniScaleX() const {
    const GameObject* ball = _ball.get();
    return ball && transform().position().x > ball->transform().position().x ? -1.0f : 1.0f;
}

void EnemeykickBallAfterGoalAI::start() { _playerMove = gameObject().getComponent<PlayerMove>(); }

void EnemeykickBallAfterGoalAI::onUpdate() {
    const auto* body = gameObject().getComponent<BasePlayer>();
    // In the air he neither runs nor gives up; the checks resume once he is on the ground.
    if (_arrived || (body && !body->ground)) return;
    if (outOfReach() || !_playerMove) {
        end();
        return;
    }
    const glm::vec3 ball = _ball->transform().position();
    _playerMove->moveUpdate(ball, kRunSpeed, 0.1f, ArriveMoveEnum::PRE_DECELERATE, false);
    glm::vec3 to = ball - transform().position();
    to.y = 0.0f;
    // Measured on the level only, so a ball above him can count as reached; its height is tested
    // in the next step.
    if (glm::length(to) <= kReach) {
        _arrived = true;
        doWhatYouShouldDo();
    }
}

bool EnemeykickBallAfterGoalAI::outOfReach() const {
    const GameObject* ballObj = _ball.get();
    if (!ballObj) return true;
    const glm::vec3 d = GameConfig::doorPos, at = transform().position();
    const glm::vec3 ball = ballObj->transform().position();
    if (at.z >= d.z - 0.8f && std::abs(at.x - d.x) > 3.9f) return true;  // beside the goal
    if (std::abs(ball.z - d.z) > kLineBand) return true;
    const GameSession* session = GameSession::instance;
    const bool late = session && ReactionMotion::now() - session->winTime > kLateAfter;
    // A z smaller than his puts the ball on the field side of him, where he would have to turn
    // back for it.
    return late || ball.z < at.z;
}

void EnemeykickBallAfterGoalAI::doWhatYouShouldDo() {
    GameObject* ball = _ball.get();
    if (!ball || ball->transform().position().y > kMaxBallHeight) {
        end();
        return;
    }
    _playerMove->stopMoveNow();
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    glm::vec3 k = transform().forward();
    // Reversing z sends the ball back as if bounced off the goal line, keeping his sideways lean:
    // a run along (0.6, 0, 0.8) gives a kick along (0.6, 0, -0.8), 37 degrees off straight back.
    k.z = -k.z;
    k.y = 0.0f;
    // A run almost along the line, such as (0.99, 0, 0.1), would send the ball about 84 degrees
    // off, so it goes straight back instead.
    if (ReactionMotion::flatAngle(k, {0, 0, -1}, 180.0f) > kMaxOffBack) k = {0, 0, -1};
    k = glm::normalize(k);
    // The lift is added after the normalizing, so k is longer than 1, about 1.28 to 1.56, and the
    // ball leaves at roughly 10 to 19 m/s rather than 8 to 12.
    k.y = Random::range(0.8f, 1.2f);
    transform().setRotation(ReactionMotion::lookFlat(transform(), k));
    ReactionMotion::stopBody(gameObject());
    if (GameObject* pose = gameObject().find("body/turnBackKick")) {
        glm::vec3 s = pose->transform().localScale();
        // The turning pose is mirrored the opposite way to the side the ball lies on.
        s.x = -getShootAniScaleX();
        pose->transform().setLocalScale(s);
    }
    gameObject().addComponent<TurnBackKickHelper>()->targetDir = k;
    // The ball is held by handle because it may be gone by the time the delay ends.
    Handle<GameObject> ballH = ball;
    delayTo(
        [this, ballH, k] {
            GameObject* b = ballH.get();
            if (!b) return;
            const int layer = engine().physics().layerNamed("onlyCollideGround");
            if (layer >= 0) b->setLayer(layer);
            const glm::vec3 at = transform().position();
            // The ball is brought level with him but keeps its height, so that the kick starts
            // from his body wherever the run ended.
            b->transform().setPosition({at.x, b->transform().position().y, at.z});
            if (auto* rig = b->getComponent<Rigidbody>())
                rig->setVelocity(k * Random::range(8.0f, 12.0f));
        },
        kKickDelay);
    if (!_ani) {
        end();
        return;
    }
    // The pose's callbacks may outlive this state; they act only while it is still here.
    Handle<EnemeykickBallAfterGoalAI> self = this;
    _ani->playAni("turnBackKick", false, [self] {
        if (!self) return;
        // The state is checked again after the pause, since it may have been replaced or destroyed
        // during those 0.3 s.
        delayedCall(&self->gameObject(), 0.3f, [self] {
            if (self.get() && !self->replaced()) self->getUp();
        });
    });
}

void EnemeykickBallAfterGoalAI::getUp() {
    Handle<EnemeykickBallAfterGoalAI> self = this;
    _ani->playAni("getup", false, [self] {
        EnemeykickBallAfterGoalAI* me = self.get();
        if (!me) return;
        if (auto* shadow = me->gameObject().getComponent<SimpleShadow>())
            shadow->setShadowEnable(true);
        // Ordinary animation has been off since the kick began and must be back before the sad
        // state takes over.
        if (auto* body = me->gameObject().getComponent<BasePlayer>()) body->disableAni = false;
        me->end();
    });
}

void EnemeykickBallAfterGoalAI::end() {
    // Set even when he gives up without reaching the ball, so that the update does not end the
    // state a second time.
    _arrived = true;
    if (!replaced()) setAI<EnemeyPlayerSadAI>();
}

}  // namespace brv
