#include "engine/physics/PhysicsWorld.hpp"

namespace brv {
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float /*dt*/) {}
}  // namespace brv
