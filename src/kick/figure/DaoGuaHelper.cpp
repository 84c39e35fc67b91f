/*
 * Runs a short leap on the figure's rigidbody: start() launches it, fixedUpdate() pulls it down
 * and at the end destroys this component, not the figure. Without a rigidbody it removes itself at
 * the first physics step.
 */
#include "kick/figure/DaoGuaHelper.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

void DaoGuaHelper::start() {
    _basePlayer = gameObject().getComponent<BasePlayer>();
    _rig = gameObject().getComponent<Rigidbody>();
    _startTime = engine().clock().time;
    if (!_rig) return;
    // Replaces the whole velocity, so any run-up speed is dropped.
    _rig->setVelocity({0.0f, kLeap, 0.0f});
    glm::vec3 p = _rig->position();
    _rig->movePosition({p.x, kStartHeight, p.z});
}

void DaoGuaHelper::fixedUpdate() {
    if (_done) return;
    // Without a BasePlayer there is no ground state to ask, and the time alone ends the leap.
    bool grounded = !_basePlayer || _basePlayer->ground;
    if (!_rig || (grounded && engine().clock().time - _startTime > kMinTime)) {
        _done = true;
        engine().destroy(this);
        return;
    }
    glm::vec3 v = _rig->velocity();
    _rig->setVelocity({v.x, v.y - kPull, v.z});
}

}  // namespace brv
