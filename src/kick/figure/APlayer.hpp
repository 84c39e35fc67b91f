#pragma once
// The body of a figure of the kick scene: its place in the physical world, its contact with
// the ground and the basic animation chosen after each frame (run, stand, alert, jump) unless
// a behaviour state or a pose has taken the animation over (disableAni). Field players carry
// a BasePlayer, the goalkeeper a BaseKeeper. The figure's origin is at its feet.

#include "engine/core/Component.hpp"
#include "kick/ball/FigureSide.hpp"

namespace brv {

class SimpleAni;
class Rigidbody;

class APlayer : public Component, public FigureSide {
public:
    float maxSpd = 5.0f;  // top running speed, m/s; states steer with it
    bool isKeeper = false;
    bool canRotate = true;  // cleared by the poses; states may set it again
    bool disableAni = false;
    bool ground = true;  // standing on the ground

    bool isFriend() const override { return _isFriend; }
    virtual void setIsFriend(bool value);

    SimpleAni* ani() const { return _ani; }
    int groundLayer() const { return _groundLayer; }

    void awake() override;
    void onCollisionEnter(Collision& c) override;
    void onCollisionExit(Collision& c) override;

protected:
    Rigidbody* body() const;
    bool isGround(const GameObject* other) const;

    bool _isFriend = false;
    SimpleAni* _ani = nullptr;

private:
    int _groundLayer = -1;
    // Ground colliders touched now: the pitch is several tiles, and leaving one for the next
    // must not lift the figure off the ground.
    int _groundTouches = 0;
};

}  // namespace brv
