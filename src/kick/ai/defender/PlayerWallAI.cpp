/*
 * Holds him in the wall and runs his reaction as a one-way sequence: wait out the delay, duck or
 * decide on a jump, come down, hand over to another state. onUpdate tracks it with flags and start
 * times that are not reset, so no step is taken twice. Ball contact arrives separately through the
 * listener and can lead to PainAI while he is still in the wall. The delayed routines check
 * replaced() before acting, because another state may have taken his place meanwhile.
 */
#include "kick/ai/defender/PlayerWallAI.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/ai/defender/AvoidBallAI.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/ai/defender/EnemeyPlayerWallJumpedAI.hpp"
#include "kick/ai/defender/PainAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {
namespace {

using DB = DefenderBody;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// "wall1", "wall2" or a standing pose, a third of the time each.
std::string bracePose() {
    switch (Random::range(1, 4)) {
        case 1:
            return "wall1";
        case 2:
            return "wall2";
        default:
            return Random::chance(0.5f) ? "stand2" : "stand4";
    }
}

}  // namespace

// Height is dropped from both vectors, so only the ground direction counts. Facing +z, a ball at
// (1, 1.1, 1) is 45 degrees off and hits the front; one at (1, 1.1, -1) is 135 degrees off and
// does not.
bool PlayerWallAI::hitFromFront(glm::vec3 offset, glm::quat rotation) {
    const glm::vec3 facing = DB::flat(rotation * glm::vec3(0, 0, 1));
    const glm::vec3 at = DB::flat(offset);
    if (glm::length(at) <= DB::kTiny) return true;  // straight down onto him
    return DB::angle(at, facing) < kFrontCone;
}

float PlayerWallAI::now() const { return DB::now(gameObject()); }

void PlayerWallAI::start() {
    _player = gameObject().getComponent<BasePlayer>();
    _rig = gameObject().getComponent<Rigidbody>();
    if (const GameObject* ball = _ball.get()) {
        const glm::vec3 to = ball->transform().position() - transform().position();
        if (glm::length(to) > DB::kTiny) transform().setRotation(Transform::lookRotation(to));
    }
    listenToBall([this](BallTrigger& t, TouchPoint p) { onHitBallTrigger(t, p); });
    setShoulderGuard(true);
    // He cannot tip over, but turning about the vertical stays free, which the spin of the jump
    // needs.
    if (_rig)
        _rig->setConstraints(RigidbodyConstraints::FreezeRotationX |
                             RigidbodyConstraints::FreezeRotationZ);
    // Looped: a held stance breathes instead of freezing on its last frame.
    if (_ani) _ani->playAni(bracePose(), true);
    if (_player) _player->disableAni = true;
    _delay = Random::range(kDelayMin, kDelayMax);
}

void PlayerWallAI::onUpdate() {
    // Runs before the jump decision, so a launch velocity set further down is not cut in its own
    // frame.
    damp();
    if (!DB::shooted() || _ready) return;
    // Zero means not started: the first frame after the kick stamps the time, and the delay counts
    // from there.
    if (_delayStartTime <= 0.0f) _delayStartTime = now();
    if (now() - _delayStartTime < _delay) return;
    if (avoidBall) {
        setAI<AvoidBallAI>();
        return;
    }
    if (!_jumped) decideJump();
    // _startTime is stamped whether he jumps or not, so one who stays down also waits kMinAir. For
    // a jumper, the wait keeps a ground contact still reported at take-off from passing for the
    // landing.
    if (now() - _startTime >= kMinAir && _player && _player->ground) {
        startRoutine(goTargetSoon(Random::range(kGoMin, kGoMax)));
        _ready = true;
    }
}

// The factors apply per frame, not per second: on the ground 5 m/s becomes 4 and then 3.2, while
// in the air his velocity is left alone and just the spin fades.
void PlayerWallAI::damp() {
    if (!_rig || !_player) return;
    if (_player->ground) {
        _rig->setAngularVelocity(_rig->angularVelocity() * kGroundSpin);
        _rig->setVelocity(_rig->velocity() * kGroundRun);
    } else {
        _rig->setAngularVelocity(_rig->angularVelocity() * kAirSpin);
    }
}

void PlayerWallAI::decideJump() {
    if (Random::value() < kJumpChance && _rig) {
        _rig->setVelocity(kUp * Random::range(kJumpMin, kJumpMax));
        // Without a spin the angular velocity is set to zero, which also clears any turning left
        // from before the jump.
        const bool spin = Random::value() > kSpinChance;
        _rig->setAngularVelocity(spin ? kUp * Random::range(-kSpinMax, kSpinMax) : glm::vec3(0));
        transform().translate(kUp * kJumpRaise);
        // The body shows its own jump and landing from here on.
        if (_player) _player->disableAni = false;
    }
    _jumped = true;
    _startTime = now();
}

Routine PlayerWallAI::goTargetSoon(float after) {
    co_await seconds(after);
    if (!replaced()) goTarget();
}

void PlayerWallAI::goTarget() {
    if (_player) _player->canRotate = true;
    const GameSession* s = GameSession::instance;
    if (s && s->teamMates.size() < 2)
        setAI<EnemeyPlayerWallJumpedAI>();
    else
        setAI<EnemeyPlayerAI>();
    _aiChange = true;
}

// Counts one touch per wall player, and only while the attempt is undecided. _hitBall is set even
// when the touch is too low or from behind, so a later touch cannot floor him.
void PlayerWallAI::onHitBallTrigger(BallTrigger&, TouchPoint) {
    GameSession* s = GameSession::instance;
    const GameObject* ball = _ball.get();
    if (_hitBall || !s || !ball || s->isLose() || s->isWin() || !s->shooted) return;
    s->hitPlayer = true;
    s->lastHitBallPlayer = &gameObject();
    const glm::vec3 offset = ball->transform().position() - transform().position();
    // The band runs from 0.8 to 1.4 m above his position: a ball 1.3 m up is 0.2 off the centre
    // and counts, one 1.5 m up is 0.4 off and does not.
    const bool upperBody = std::abs(offset.y - kHitHeight) <= kHitBand;
    if (upperBody && !s->havePain && hitFromFront(offset, transform().rotation()))
        startRoutine(setPainAISoon());
    _hitBall = true;
}

Routine PlayerWallAI::setPainAISoon() {
    // setPainAI judges the ball by its velocity after this wait, not at the moment of contact.
    co_await seconds(kPainAfter);
    if (!replaced()) setPainAI();
}

void PlayerWallAI::setPainAI() {
    GameSession* s = GameSession::instance;
    const GameObject* ball = _ball.get();
    const auto* ballRig = ball ? ball->getComponent<Rigidbody>() : nullptr;
    if (!s || !ballRig || !_player) return;
    // Only a ball bounced back off him: one that went on toward the goal only brushed him.
    if (ballRig->velocity().z >= 0.0f || s->havePain || _aiChange || !_player->ground) return;
    _player->disableAni = true;
    setAI<PainAI>();
    s->havePain = true;
}

void PlayerWallAI::setShoulderGuard(bool on) {
    if (auto* guard = gameObject().getComponent<SphereCollider>()) guard->setEnabled(on);
}

// Undoes what start set up, whichever state comes next: guard off, all rotation frozen, body
// animation enabled again. A following state that wants disableAni must set it itself.
void PlayerWallAI::onDestroy() {
    BaseAI::onDestroy();
    if (gameObject().activeInHierarchy()) setShoulderGuard(false);
    if (auto* rig = gameObject().getComponent<Rigidbody>())
        rig->setConstraints(RigidbodyConstraints::FreezeRotation);
    if (auto* player = gameObject().getComponent<BasePlayer>()) player->disableAni = false;
}

}  // namespace brv
