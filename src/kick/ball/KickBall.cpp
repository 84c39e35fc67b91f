/*
 * Assembles the playable ball in one call: first the drawn object, then its collider and body, and
 * last the behaviours that fly, predict and shoot it.
 */
#include "kick/ball/KickBall.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/ball/MovePredict.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/shot/Shoot.hpp"
#include "kick/stadium/BallBuilder.hpp"

namespace brv {

namespace K = KickPhysics;

GameObject* KickBall::build(GameObject* parent) {
    GameObject* ball = BallBuilder::build(parent);
    ball->setLayer(K::kBallLayer);
    auto* sphere = ball->addComponent<SphereCollider>();
    sphere->setRadius(K::kBallRadius);
    PhysicMaterial m;
    m.bounciness = K::kBallBounce;
    // Static and sliding friction share one value, so the grip does not change when the ball
    // starts to slide.
    m.dynamicFriction = m.staticFriction = K::kBallFriction;
    sphere->setMaterial(m);
    auto* body = ball->addComponent<Rigidbody>();
    body->setMass(K::kBallMass);
    body->setUseGravity(false);
    body->setDrag(K::kBallDrag);
    body->setAngularDrag(K::kBallAngularDrag);
    body->setMaxAngularVelocity(K::kBallMaxSpin);
    // Added last, when the collider and the body are already on the object.
    ball->addComponent<Ball>();
    ball->addComponent<MovePredict>();
    ball->addComponent<Shoot>();
    return ball;
}

}  // namespace brv
