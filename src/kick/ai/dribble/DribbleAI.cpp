/*
 * Carries the ball in runs that chain themselves. nextDribble fixes the start and end points,
 * creates the look-alike ball and starts runDribble; that moves the figure frame by frame and then
 * calls OnReachBall, which starts the next run or hands over to another state. dribbleDir and
 * dribbleDisScale must be set before nextDribble, because both targets are derived from them.
 * blockShoot, mustShot and tooCloseToOtherPlayer decide after a run whether the chain goes on.
 * GameSession::isDribble is raised in awake and lowered through endDribble.
 */
#include "kick/ai/dribble/DribbleAI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ai/dribble/DribbleDirFinder.hpp"
#include "kick/ai/friend/FriendPlayerSadAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/ball/FakeDribblingBall.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

namespace {

constexpr glm::vec3 kBackward{0.0f, 0.0f, -1.0f};
constexpr float kRightAngle = 90.0f;

using math::flat;

float flatDis(glm::vec3 a, glm::vec3 b) { return glm::length(flat(a - b)); }

// Absence is reported through found, since the zero vector returned then could be taken for a real
// place; test found before using the result.
glm::vec3 keeperPos(bool& found) {
    const GameObject* k = KickSceneObjects::keeper();
    found = k != nullptr;
    return found ? k->transform().position() : glm::vec3(0.0f);
}

// Whether any figure of the list passes the test.
template <class List, class Test>
bool anyFigure(const List& figures, const GameObject* skip, Test test) {
    // Each handle is resolved first, as it may yield null, and such entries are passed over.
    for (const auto& f : figures)
        if (const GameObject* o = f.get(); o && o != skip && test(o->transform().position()))
            return true;
    return false;
}

}  // namespace

// ---- the questions

bool DribbleAI::blockShoot(const GameObject& player) {
    const glm::vec3 p = player.transform().position();
    const float dz = std::abs(p.z - KickPitch::kDoorPos.z);
    if (dz >= kBlockFar) return true;
    // This returns before facing and defenders are looked at: 4 m from the goal line the shot
    // counts as free even with his back to the goal and a defender beside him.
    if (dz <= kBlockNear) return false;
    // Facing back up the pitch (or with no facing at all) he cannot shoot at once.
    if (math::angleDegrees(player.transform().forward(), kBackward) <= kRightAngle) return true;
    // Without a session there is no list of defenders to test, so the shot counts as free.
    if (!GameSession::instance) return false;
    const glm::vec3 toGoal = flat(KickPitch::kDoorPos - p);
    return anyFigure(GameSession::instance->enemeys, nullptr, [&](glm::vec3 e) {
        const float h = flatDis(e, p);
        const float a = math::angleDegrees(toGoal, flat(e - p));
        // A defender 1.4 m away blocks at 50 degrees off the way to the goal but not at 70; one
        // 1.2 m away blocks from any side, even from behind.
        return (a < kBlockAngle && h <= kBlockReach) || h < kBlockSide;
    });
}

bool DribbleAI::mustShot(const GameObject& player) {
    const GameSession* s = GameSession::instance;
    // The limit itself is still allowed: at 3 the distances below decide, at 4 he must shoot.
    if (s && s->playerControlTime > kMaxShots) return true;
    const glm::vec3 p = player.transform().position();
    if (glm::distance(p, KickPitch::kDoorPos) < kShootDis) return true;
    // Depth alone counts here, so a figure far out to a side, 5.5 m from the goal line, must shoot
    // although the goal point is more than 7 m away.
    if (std::abs(KickPitch::kDoorPos.z - p.z) < kShootLine) return true;
    bool keeper = false;
    const glm::vec3 k = keeperPos(keeper);
    return keeper && glm::distance(k, p) < kShootKeeper;
}

bool DribbleAI::isCloseToDoorOrKeeper(const GameObject& player, glm::vec3 dir) {
    const glm::vec3 p = player.transform().position();
    if (std::abs(KickPitch::kDoorPos.z - p.z) < kRunLine) return true;
    // The full-scale length is used whatever dribbleDisScale is, so the tested end lies 5.5 + 0.5
    // = 6 m ahead. A zero dir leaves the end at his own place.
    const glm::vec3 end = p + math::normalizedOrZero(dir) * (ORG_DRIBBLE_DIS + kRunAhead);
    if (DribbleDirFinder::outOfView(end)) return true;
    bool keeper = false;
    const glm::vec3 k = keeperPos(keeper);
    return keeper && (glm::distance(k, p) < kRunKeeper || glm::distance(k, end) < kRunEndKeeper);
}

bool DribbleAI::tooCloseToOtherPlayer() const {
    const GameStatus* status = GameStatus::instance;
    if (!status) return false;
    const glm::vec3 me = transform().position();
    const auto near = [me](glm::vec3 o) { return glm::distance(o, me) < kCrowdDis; };
    // At 1 m distance and 0.3 m further up the pitch a teammate counts as too close, while a
    // defender does not, since he must be more than 0.5 m ahead.
    const bool defender = anyFigure(
        status->enemeys, nullptr, [&](glm::vec3 o) { return near(o) && o.z > me.z + kCrowdAhead; });
    return defender || anyFigure(status->teamMates, &gameObject(),
                                 [&](glm::vec3 o) { return near(o) && o.z > me.z; });
}

// ---- start-up

void DribbleAI::awake() {
    BaseAI::awake();
    if (!GameSession::instance) return;
    GameSession& s = *GameSession::instance;
    s.isDribble = true;
    _flagged = true;
    // He has the ball: a touch the user missed (the contact panel closed without a tap) no
    // longer decides the attempt, though the carried ball stops rolling toward the goal.
    s.dontCatchBall = false;
}

void DribbleAI::start() {
    if (!GameSession::instance) return;
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("slow_run", true);
    _isRunning = true;
    const bool blocked = blockShoot(gameObject());
    setDribbleDirForShoot();
    // Set after setDribbleDirForShoot, which would overwrite it with kBlockedScale for a teammate.
    // The run is then 5.5 x 0.9 = 4.95 m in 0.9 s.
    if (!blocked) dribbleDisScale = kFreeScale;
    nextDribble();
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->dribble, 0.0f, kSoundVolume, 1.0f);
    GameSession::instance->lastAction = 3;
}

void DribbleAI::setDribbleDirForShoot() {
    // The approach's run skips the search and keeps the scale it came with, as only the path below
    // writes kBlockedScale.
    if (fromRunToShootAI) {
        dribbleDir = facing();
        return;
    }
    // Has to precede the search, which gets its length from dribbleDis(): 5.5 x 0.5 = 2.75 m.
    dribbleDisScale = kBlockedScale;
    const GameSession& s = *GameSession::instance;
    std::vector<Handle<GameObject>> targets;
    for (const auto& list : {&s.enemeys, &s.teamMates})
        for (const auto& f : *list)
            if (f.get() && f.get() != &gameObject()) targets.push_back(f);
    if (GameObject* keeper = KickSceneObjects::keeper()) targets.emplace_back(keeper);
    DribbleDirFinder finder;
    const std::vector<glm::vec3> dirs =
        finder.find(transform(), KickPitch::kDoorPos, targets, dribbleDis(), kFanHalfDegree);
    // find returns at least one direction, the best first, so front() is valid even when no way is
    // free.
    const glm::vec3 d = math::normalizedOrZero(flat(dirs.front()));
    dribbleDir = d == glm::vec3(0.0f) ? facing() : d;
}

// ---- one run

void DribbleAI::nextDribble() {
    dribbleNum += 1;
    const glm::vec3 p = transform().position();
    _startPos = p;
    // Otherwise the look-alike of the previous run would stay beside the new one.
    if (GameObject* old = fakeBall.get()) engine().destroy(old);
    const glm::vec3 ground = flat(p);
    // Both ends are measured from his place, not the ball's. At scale 0.5 the ball's end is 2.75 m
    // away and his 2.05 m; at scale 1 they are 5.5 m and 4.8 m.
    _targetPos = ground + dribbleDir * dribbleDis();
    _playerTargetPos = ground + dribbleDir * (dribbleDis() - kFollowShort);
    const glm::vec3 from = _ball ? _ball->transform().position() : p;
    FakeDribblingBall* fake = FakeDribblingBall::create(from, _targetPos, dribbleDisScale);
    fakeBall = fake ? &fake->gameObject() : nullptr;
    // Two routines would both place him, so one still under way is stopped. When a finished run
    // starts the next, _cor is already 0.
    if (_cor) stopRoutine(_cor);
    _cor = startRoutine(runDribble());
}

Routine DribbleAI::runDribble() {
    const float t0 = now();
    for (;;) {
        // Tested after every wait, because the state can be replaced or destroyed while the
        // routine sleeps.
        if (replaced() || destroying()) co_return;
        // The scale doubles as the run's seconds: at scale 0.5, 0.2 s after the start gives 0.4. A
        // scale of zero or less counts as finished at once instead of being divided by.
        const float a =
            dribbleDisScale > 0.0f ? std::min((now() - t0) / dribbleDisScale, 1.0f) : 1.0f;
        dribbleProgress = a;
        placeOnRun(a);
        // The test follows the placing, so the last step with a = 1 puts him exactly on his
        // target.
        if (a >= 1.0f) break;
        rotateToBall();
        switchAni();
        co_await nextFrame();
    }
    co_await endOfFrame();
    // The wait above gives other code a chance to swap the state, and OnReachBall must not act for
    // a state already replaced.
    if (replaced() || destroying()) co_return;
    _cor = 0;  // this routine ends here: the next run must not stop it from inside
    OnReachBall();
}

void DribbleAI::placeOnRun(float a) {
    const glm::vec3 at = transform().position();
    // Blended from the fixed start rather than from the last frame, so errors do not add up. Only
    // x and z are taken; his height, like his vertical speed below, stays with the physics.
    const glm::vec3 p = _startPos + (_playerTargetPos - _startPos) * a;
    transform().setPosition({p.x, at.y, p.z});
    // The run places him; a speed left from before would only fight it in the physics step.
    if (auto* rig = gameObject().getComponent<Rigidbody>()) {
        const glm::vec3 v = rig->velocity();
        rig->setVelocity({0.0f, v.y, 0.0f});
    }
}

void DribbleAI::rotateToBall() {
    const glm::vec3 d = flat(dribbleDir);
    if (math::normalizedOrZero(d) == glm::vec3(0.0f)) return;
    // A share of the turn still left: at 60 frames a second 5 / 60, about 0.08 a frame, so the
    // turn slows as it closes. The cap at 1 keeps a long frame from overshooting.
    const float k = std::min(1.0f, kTurnRate * engine().clock().deltaTime);
    const glm::quat q = glm::slerp(transform().rotation(), Transform::lookRotation(d), k);
    // Only the turn about the vertical is kept: he stays upright.
    const glm::vec3 f = math::normalizedOrZero(flat(q * glm::vec3(0.0f, 0.0f, 1.0f)));
    if (f != glm::vec3(0.0f)) transform().setRotation(Transform::lookRotation(f));
}

void DribbleAI::switchAni() {
    const auto* body = gameObject().getComponent<BasePlayer>();
    const bool onGround = !body || body->ground;
    if (onGround) {
        // Started only when it is not already the current animation or he has just landed; calling
        // it every frame could keep restarting the loop.
        if (_ani && (!_isRunning || _ani->currentAniName() != "slow_run"))
            _ani->playAni("slow_run", true);
        _isRunning = true;
    } else if (_isRunning) {
        // Clearing _isRunning below makes this play once for each time he leaves the ground.
        if (_ani) _ani->playAni("stopBall_tall");
        _isRunning = false;
    }
}

// ---- after a run

void DribbleAI::OnReachBall() {
    GameSession& s = *GameSession::instance;
    if (s.isLose()) {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
        endDribble();
        setAI<FriendPlayerSadAI>();
        return;
    }
    setDribbleDir();
    // dribbleNum already includes the run just finished, so the fifth run ends in the shot.
    if (fromRunToShootAI || mustShot(gameObject()) || dribbleNum >= kMaxRuns ||
        !blockShoot(gameObject()) || !tooCloseToOtherPlayer()) {
        goShootState();
        return;
    }
    nextDribble();
}

void DribbleAI::setDribbleDir() {
    const GameObject* door = KickSceneObjects::door();
    glm::vec3 aim = door ? door->transform().position() : KickPitch::kDoorPos;
    const glm::vec3 me = transform().position();
    // Off to a side of the goal he aims at the near post's outside instead.
    const float centre = aim.x;
    // With the centre at x = 0, a figure at x = -5 aims at x = -3.9, and one at x = 2 aims at the
    // centre.
    if (me.x < centre - kPostX) aim.x -= kPostX;
    if (me.x > centre + kPostX) aim.x += kPostX;
    const glm::vec3 f = facing();
    const glm::vec3 d = math::normalizedOrZero(flat(aim - me));
    if (d == glm::vec3(0.0f)) {
        dribbleDir = f;
        return;
    }
    const float c = math::angleDegrees(d, f);
    // At 10 degrees the share is capped at 1, at 20 it is 13 / 20 = 0.65, and at 60 the 0.22 is
    // raised to 0.5. An angle of 0 is kept out of the division.
    const float e = c > 0.0f ? std::clamp(kFullTurn / c, kMinTurnShare, 1.0f) : 1.0f;
    const glm::vec3 next = math::normalizedOrZero(f + (d - f) * e);
    // With the goal straight behind him the share is 0.5 and the two unit vectors cancel; he then
    // takes the goal direction itself.
    dribbleDir = next == glm::vec3(0.0f) ? d : next;
}

void DribbleAI::goShootState() {
    // The shot state freezes the pose it finds; a stride caught with a foot in the air would
    // hang there for as long as the user takes to aim, so he settles on both feet first.
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->stand();
    ShootAI* shot = setAI<ShootAI>();
    shot->needSetBallPos = false;
    shot->touchPoint = TouchPoint::LOW;
    GameSession& s = *GameSession::instance;
    // Comes before the session writes below, so that their values are the ones that stand for the
    // shot.
    s.reset();
    s.usingHead = false;
    s.lastBallVel = facing() * kShotSpeed;
    s.isFirstBallReady = true;
    endDribble();
}

void DribbleAI::endDribble() {
    // Reached at the hand-over and again from onDestroy. _flagged makes the second call do
    // nothing, so a dribble begun by another state in between keeps its isDribble.
    if (_flagged && GameSession::instance) GameSession::instance->isDribble = false;
    _flagged = false;
}

void DribbleAI::onDestroy() {
    // Replaced from outside (a decided attempt) the dribble ends with the state.
    endDribble();
    BaseAI::onDestroy();
}

glm::vec3 DribbleAI::facing() const {
    // Looking straight up or down leaves no horizontal part, and callers need a unit vector, so +z
    // stands in.
    const glm::vec3 f = math::normalizedOrZero(flat(transform().forward()));
    return f == glm::vec3(0.0f) ? glm::vec3(0.0f, 0.0f, 1.0f) : f;
}

float DribbleAI::now() const { return float(engine().clock().time); }

}  // namespace brv
