#pragma once
// A trigger zone on a figure's body that tells the figure's behaviour state when the ball
// comes in, and at what height. A state adds its handler to onHitBallHandler (the first touch)
// and/or onHitBallStayHandler (every physics step the ball stays inside) of each zone of its
// body when it starts, and removes it by the returned id when it goes. Handlers may add or
// remove handlers while they are called: a dispatch walks a copy taken before the first call.
// A removed zone empties both lists.

#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/ball/TouchPoint.hpp"

namespace brv {

class BallTrigger : public Component {
public:
    using Handler = std::function<void(BallTrigger&, TouchPoint)>;

    BallTrigger();
    ~BallTrigger() override;

    // The zones on the object and below it, switched off ones too, in the order of a walk of
    // the scene. Found among the zones themselves: a walk of a figure meets every frame of its
    // animations.
    static std::vector<BallTrigger*> within(const GameObject& root);

    // Handlers in the order they were added.
    class HandlerList {
    public:
        int add(Handler handler);
        void remove(int id);
        void clear() { entries_.clear(); }
        size_t size() const { return entries_.size(); }
        void dispatch(BallTrigger& trigger, TouchPoint point) const;

    private:
        struct Entry {
            int id;
            Handler handler;
        };
        std::vector<Entry> entries_;
        int nextId_ = 1;
    };

    // Reference points on the body, set on the figure; lowPoint is not read.
    Handle<GameObject> lowPoint, middlePoint, highPoint, topPoint;
    HandlerList onHitBallHandler;
    HandlerList onHitBallStayHandler;

    // TOP above topPoint, HIGH above highPoint, MIDDLE above middlePoint, else LOW; the ball's
    // centre against each point's height. A point not set is never below the ball.
    TouchPoint getTouchPoint(const Transform& ball) const;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onDestroy() override;

private:
    static bool above(const Transform& ball, const Handle<GameObject>& point);
};

}  // namespace brv
