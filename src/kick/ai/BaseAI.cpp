/*
 * Forwards the engine's callbacks to the state's hooks while replaced_ is false. setAI calls
 * retire, which raises that flag; the same flag ends a running check chain, drops a waiting delay
 * and silences ball handlers. Ball subscriptions are recorded as they are added, so onDestroy can
 * take them off triggers that outlive the state.
 */
#include "kick/ai/BaseAI.hpp"

#include "engine/core/Engine.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

// A state that overrides awake must call this one, or _ball and _door stay empty and _ani null.
// _ani is also null when the figure has no child "body", so test it before use.
void BaseAI::awake() {
    _ball = KickSceneObjects::ball();
    _door = KickSceneObjects::door();
    if (GameObject* body = gameObject().childByName("body")) _ani = body->getComponent<SimpleAni>();
}

void BaseAI::retire() {
    replaced_ = true;
    engine().destroy(this);
}

void BaseAI::update() {
    if (!replaced_) onUpdate();
}
void BaseAI::lateUpdate() {
    if (!replaced_) onLateUpdate();
}
void BaseAI::fixedUpdate() {
    if (!replaced_) onFixedUpdate();
}
void BaseAI::onCollisionEnter(Collision& c) {
    if (!replaced_) onCollisionBegin(c);
}
void BaseAI::onCollisionStay(Collision& c) {
    if (!replaced_) onCollisionHold(c);
}
void BaseAI::onTriggerEnter(Collider& other) {
    if (!replaced_) onTriggerBegin(other);
}

bool BaseAI::runChecks(std::initializer_list<std::function<bool()>> checks) {
    for (const auto& check : checks) {
        if (replaced_) return true;
        if (check()) return true;
    }
    // A last check that hands over but answers false still counts as having acted.
    return replaced_;
}

void BaseAI::delayTo(std::function<void()> onComplete, float time) {
    startRoutine(delayRoutine(std::move(onComplete), time));
}

Routine BaseAI::delayRoutine(std::function<void()> onComplete, float time) {
    float passed = 0.0f;  // game seconds of play
    for (;;) {
        if (replaced_) co_return;
        GameSession* session = GameSession::instance;
        // Frames without a session or before the shot add nothing: with time 0.5 and frames of
        // 0.25 s, the action runs on the second frame in play.
        if (session && session->shooted) passed += engine().clock().deltaTime;
        if (passed >= time) {
            if (onComplete) onComplete();
            co_return;
        }
        co_await nextFrame();
    }
}

BallTrigger::Handler BaseAI::guarded(BallTrigger::Handler handler) {
    if (!handler) return {};
    // The handle lets the handler find out that the state is gone, where a captured this would
    // dangle.
    Handle<BaseAI> self(this);
    return [self, handler = std::move(handler)](BallTrigger& trigger, TouchPoint point) {
        BaseAI* state = self.get();
        if (state && !state->replaced_ && !state->destroying()) handler(trigger, point);
    };
}

void BaseAI::listenToBall(const BallTrigger::Handler& onHit, const BallTrigger::Handler& onStay) {
    for (BallTrigger* t : BallTrigger::within(gameObject())) {
        Subscription s{t};
        if (onHit) s.hit = t->onHitBallHandler.add(guarded(onHit));
        if (onStay) s.stay = t->onHitBallStayHandler.add(guarded(onStay));
        subscriptions_.push_back(s);
    }
}

void BaseAI::onDestroy() {
    for (auto& s : subscriptions_) {
        BallTrigger* t = s.trigger.get();
        if (!t) continue;
        if (s.hit) t->onHitBallHandler.remove(s.hit);
        if (s.stay) t->onHitBallStayHandler.remove(s.stay);
    }
    subscriptions_.clear();
}

}  // namespace brv
