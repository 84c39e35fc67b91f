/*
 * Chooses the keeper's run or stand each frame and damps him when he lies on the ground.
 * lateUpdate() decides from the velocity and _standFrame, which stand() raises and run() clears.
 * Both collision callbacks end in dampWhenLying(), the entering one after the base class has
 * updated the ground state.
 */
#include "kick/figure/BaseKeeper.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void BaseKeeper::start() {
    setIsFriend(false);
    _playerRig = body();
    if (_playerRig)
        _playerRig->setConstraints(RigidbodyConstraints::FreezeRotationX |
                                   RigidbodyConstraints::FreezeRotationZ);
    stand();
}

void BaseKeeper::stand() {
    ++_standFrame;
    if (_ani) _ani->playAni("stand");
}

void BaseKeeper::run() {
    _standFrame = 0;
    if (_ani) _ani->playAni("run", true);
}

void BaseKeeper::layDown() {
    if (_ani) _ani->playAni("laydown");
}

void BaseKeeper::lateUpdate() {
    if (disableAni) {
        _standFrame = 0;
        return;
    }
    if (!ground) return;
    // The first stand leaves the count at 1, and five held frames take it to 6; only then is the
    // velocity asked again. A keeper who stays slow counts on past 6, so his next fast frame runs
    // at once.
    if (_standFrame >= 1 && _standFrame <= kStandHoldFrames) {
        stand();
        return;
    }
    glm::vec3 v = _playerRig ? _playerRig->velocity() : glm::vec3(0.0f);
    if (glm::length(v) > kRunSpeed)
        run();
    else
        stand();
}

void BaseKeeper::onCollisionEnter(Collision& c) {
    APlayer::onCollisionEnter(c);
    dampWhenLying(c);
}

void BaseKeeper::onCollisionStay(Collision& c) { dampWhenLying(c); }

void BaseKeeper::dampWhenLying(const Collision& c) {
    bool onGround = std::any_of(c.contacts.begin(), c.contacts.end(), [&](const ContactPoint& p) {
        return p.otherCollider && isGround(&p.otherCollider->gameObject());
    });
    if (!onGround || !_playerRig) return;
    if (math::angleDegrees(transform().up(), {0, 1, 0}) < kLyingDegrees) return;
    // The factors apply at each callback and so compound: after three, 0.73 of the spin and an
    // eighth of the speed are left.
    _playerRig->setAngularVelocity(_playerRig->angularVelocity() * 0.9f);
    _playerRig->setVelocity(_playerRig->velocity() * 0.5f);
}

}  // namespace brv
