#pragma once
// Base of every behaviour state of a figure. A figure carries exactly one state; a state hands
// over with setAI<T>(), which adds the next state to the same object and retires this one.
// The engine removes a retired state at the end of the frame and may still call it until then,
// so the hooks a state overrides are the guarded ones below (onUpdate, onLateUpdate, ...): from
// the call of setAI on, none of them runs again, nor a ball-trigger handler added through
// listenToBall, nor a delayTo action.

#include <functional>
#include <initializer_list>
#include <vector>

#include "base/log/Log.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "kick/ball/BallTrigger.hpp"

namespace brv {

class SimpleAni;

class BaseAI : public Component {
public:
    // Adds a state of class T to this figure and retires this one. Fields set on the result
    // right after the call are seen by its start(); its awake() has run already. A second
    // call is a fault of the caller: it is logged and answers the successor made first.
    template <class T>
    T* setAI();

    // Runs onComplete once after time seconds of play: time counts only while the shot is in
    // play (GameSession::shooted) and the game is not paused. A time of 0 or less runs it in
    // this call. The action is dropped when the state is replaced first.
    void delayTo(std::function<void()> onComplete, float time);

    // Set once the state has handed over; it then acts no more.
    bool replaced() const { return replaced_; }

    void awake() override;
    void update() final;
    void lateUpdate() final;
    void fixedUpdate() final;
    void onCollisionEnter(Collision& c) final;
    void onCollisionStay(Collision& c) final;
    void onTriggerEnter(Collider& other) final;
    void onDestroy() override;

protected:
    // The guarded hooks.
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onCollisionBegin(Collision& /*c*/) {}
    virtual void onCollisionHold(Collision& /*c*/) {}
    virtual void onTriggerBegin(Collider& /*other*/) {}

    // The chain of checks of one frame: each check in order until one acts (answers true) or
    // the state is replaced. Answers whether a check acted.
    bool runChecks(std::initializer_list<std::function<bool()>> checks);

    // Adds handlers to every ball trigger of the figure (inactive ones included) for the
    // ball's first touch and for each step it stays; they are removed when the state goes and
    // silent once it has been replaced.
    void listenToBall(const BallTrigger::Handler& onHit, const BallTrigger::Handler& onStay = {});

    SimpleAni* _ani = nullptr;  // the animation of the figure's child "body"
    Handle<GameObject> _ball;
    Handle<GameObject> _door;

private:
    struct Subscription {
        Handle<BallTrigger> trigger;
        int hit = 0;
        int stay = 0;
    };
    Routine delayRoutine(std::function<void()> onComplete, float time);
    BallTrigger::Handler guarded(BallTrigger::Handler handler);
    void retire();

    bool replaced_ = false;
    Handle<BaseAI> successor_;
    std::vector<Subscription> subscriptions_;
};

template <class T>
T* BaseAI::setAI() {
    if (replaced_) {
        log::error("{}: a state handed over twice", gameObject().name());
        return dynamic_cast<T*>(successor_.get());
    }
    retire();
    T* next = gameObject().addComponent<T>();
    successor_ = next;
    return next;
}

}  // namespace brv
