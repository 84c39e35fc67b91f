#pragma once
// TODO: becomes the Bullet world (bodies, colliders, triggers, contacts, ray casts, sweeps).

namespace brv {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    // One fixed step; sends collision and trigger notices afterwards.
    void step(float dt);
};

}  // namespace brv
