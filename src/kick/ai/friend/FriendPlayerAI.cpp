/*
 * Gathers the figure's components and level facts once in start, then drives him frame by frame
 * through the check chain in onUpdate. Touches come by a separate path: the ball callbacks reach
 * onHitBallTrigger, which writes the result into the GameSession and replaces this state with
 * dribbling or shooting. Both paths read the same session flags, so a change made by a touch
 * steers the checks of the other figures. Steering goes through PlayerMove or the chase
 * controller, while a header writes to the rigidbody itself.
 */
#include "kick/ai/friend/FriendPlayerAI.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "base/log/Log.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/ai/friend/FriendPlayerSadAI.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/friend/SetFriendAIWhewGoalCommand.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/referee/OffsideHint.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

using friendplay::angleDeg;
using friendplay::flat;
using friendplay::flatDis;

namespace {

GameSession& session() { return *GameSession::instance; }

bool contains(const std::vector<GameSession::Figure>& list, const GameObject* figure) {
    return std::any_of(list.begin(), list.end(),
                       [figure](const GameSession::Figure& f) { return f.get() == figure; });
}

// Gives -1 when there is no GameStatus, so tests for the nearest (0) or second (1) figure fail.
int friendOrder(const GameObject& figure) {
    return GameStatus::instance ? GameStatus::instance->getNearBallFriendOrder(&figure) : -1;
}

}  // namespace

void FriendPlayerAI::start() {
    moveComp = gameObject().getComponent<PlayerMove>();
    if (moveComp) moveComp->rotateSpd = kTurnSpeed;
    player = gameObject().getComponent<BasePlayer>();
    _rig = gameObject().getComponent<Rigidbody>();
    if (GameObject* ball = _ball.get()) {
        _ballRig = ball->getComponent<Rigidbody>();
        ballCom = ball->getComponent<Ball>();
    }
    // Both callbacks lead to the same handler; _hitTrigger lets the first accepted touch through
    // and drops the rest.
    listenToBall([this](BallTrigger& t, TouchPoint p) { onHitBallTrigger(t, p); },
                 [this](BallTrigger& t, TouchPoint p) { onHitBallTrigger(t, p); });
    if (const auto* capsule = gameObject().getComponent<CapsuleCollider>())
        _playerTall = capsule->height();
    if (player) maxSpd = player->maxSpd;
    friendplay::wakeBody(player, _ani);
    // Zero point for the reaction delay and for the time limits in checkNeedChaseBall.
    _startTime = float(engine().clock().time);
    levelData = ACam::levelData();
    // Replaces the header's default of 10 m, and must stay at 2 or above because it is the upper
    // bound of a std::clamp whose lower bound is 2.
    teammateChaseBallDis = 6.0f;
    const bool faster = ShoesBuff::moveFaster();
    shootAgainDelay = faster ? 0.3f : 0.8f;
    keeper = KickSceneObjects::keeper();
    // Has to come before init below, which is handed the speed as an argument. A body with maxSpd
    // 5 runs at 6 with the faster shoes.
    if (faster) maxSpd *= kFasterSpeed;
    _chaseControler = std::make_unique<ChaseBallControler>();
    if (player && ballCom) _chaseControler->init(*player, *ballCom, maxSpd, RoleEnum::FORWARD);
}

void FriendPlayerAI::onUpdate() {
    // The checks use the session, _rig and _ballRig without testing them again, so this guard must
    // stay ahead of the chain.
    if (!GameSession::instance || !player || !_rig || !_ballRig) return;
    // A check that returns true ends the frame. The two negated ones are gates: before the
    // reaction delay has passed, or in the air, they return true to block what follows without
    // doing anything themselves.
    runChecks({
        [this] { return checkIsGamePause(); },
        [this] { return checkIsGameEnd(); },
        [this] { return !checkIsReact(); },
        [this] { return checkNeedJump(); },
        [this] { return checkNeedChaseBall(); },
        [this] { return checkNeedRunPosition(); },
        [this] { return farWayFromTeammates(); },
        [this] { return !onGround(); },
        [this] {
            return friendplay::faceBallWhenStill(moveComp, *_rig, _ballRig->position(), kLookSpeed);
        },
    });
}

float FriendPlayerAI::timeInState() const { return float(engine().clock().time) - _startTime; }
bool FriendPlayerAI::onGround() const { return player && player->ground; }
bool FriendPlayerAI::checkIsReact() const { return timeInState() >= reactTime * reactTimeScale; }
glm::vec3 FriendPlayerAI::ballVel() const {
    const Rigidbody* ball = _ballRig.get();
    return ball ? ball->velocity() : glm::vec3(0.0f);
}

bool FriendPlayerAI::checkIsGamePause() {
    if (session().shooted) return false;
    setAI<FriendPlayerWaitAI>();
    return true;
}

bool FriendPlayerAI::checkIsGameEnd() {
    GameSession& s = session();
    // Tested before the plain win and loss, so on a pass level a decided attempt leads to rest and
    // not to the goal reaction or sadness.
    if ((s.isWin() || s.isLose()) && levelData && levelData->isPass()) {
        setAI<PlayerRestAI>();
        return true;
    }
    if (s.isWin()) {
        SetFriendAIWhewGoalCommand().excute(*this, *player, _ball->transform());
        return true;
    }
    if (s.isLose() || s.holded) {
        setAI<FriendPlayerSadAI>();
        return true;
    }
    return false;
}

float FriendPlayerAI::getBallEstimateYPoint(float t) const {
    const Rigidbody* ball = _ballRig.get();
    return ball ? friendplay::ballHeightAfter(*ball, gravity(), t) : 0.0f;
}

float FriendPlayerAI::gravity() const { return ballCom ? ballCom->realGravity() : Ball::kGravity; }

float FriendPlayerAI::getJumpSpd(float t, float yb) const {
    return friendplay::headerJumpSpeed({t, yb}, _playerTall, 0.9f * maxSpd);
}

bool FriendPlayerAI::checkNeedJump() {
    if (!onGround()) return false;
    const auto chance = friendplay::headerChance(transform().position(), _playerTall, *_ballRig,
                                                 gravity(), kHeadClearance);
    if (!chance) return false;
    // The horizontal velocity is set to zero, so he rises on the spot and any run-up is lost. Body
    // and transform are then both raised by 0.1 m, which keeps the two in step.
    _rig->setVelocity({0.0f, getJumpSpd(chance->t, chance->yb), 0.0f});
    _rig->movePosition(_rig->position() + glm::vec3(0.0f, 0.1f, 0.0f));
    transform().translate({0.0f, 0.1f, 0.0f});
    return true;
}

bool FriendPlayerAI::checkNeedChaseBall() {
    const GameSession& s = session();
    if (!onGround() || (levelData && levelData->useModel)) return false;
    // While another figure dribbles, nobody else of the side goes for the ball.
    if (s.isDribble && s.lastHitBallPlayer.get() && s.lastHitBallPlayer.get() != &gameObject())
        return false;
    const float d = flatDis(transform().position(), _ballRig->position());
    const size_t n = s.teamMates.size();
    const float inState = timeInState();
    const bool struck = s.hitSomthing() || s.dontCatchBall;
    const float moved = ballCom ? ballCom->movedDis() : 0.0f;
    const int order = friendOrder(gameObject());
    // Any one line is enough. The first uses a radius that grows with the ball's path: moved 0.5 m
    // gives 2 m, 4 m gives 4 m, 20 m gives 6 m. The second and third need the ball to have hit
    // something or to be marked as not to be caught. The fourth serves a lone figure, and the last
    // sends everyone after 2.2 s wherever the ball is.
    const bool chase =
        (d < std::clamp(moved, 2.0f, teammateChaseBallDis) && n >= 2 && isMostNearBallDir()) ||
        (n >= 2 && struck && (order < 2 || isMostNearBallDir()) && inState > shootAgainDelay) ||
        (s.enemeys.empty() && order == 0 && struck) ||
        (d < kAloneChaseDis && n == 1 && inState > shootAgainDelay) ||
        (n >= 2 && inState > kLateChase);
    if (!chase) return false;
    moveToBallDropPos();
    return true;
}

void FriendPlayerAI::moveToBallDropPos() {
    if (!_chaseControler) return;
    // The role is set again on each step, since opponents come and go during a chase; pressure
    // makes him chase as a forward.
    _chaseControler->role = isEnemeyNear() ? RoleEnum::FORWARD : RoleEnum::MIDDLE;
    _chaseControler->Update(false);
}

bool FriendPlayerAI::isMostNearBallDir() const {
    const GameSession* s = GameSession::instance;
    if (!s || s->HoldingBallTeamMate().get() == &gameObject()) return false;
    const int order = friendOrder(gameObject());
    if (order == 0) return true;
    if (order != 1 || !GameStatus::instance || GameStatus::instance->teamMates.empty())
        return false;
    // Second place counts only if the nearest figure is the holder himself, who has just played
    // the ball and is not meant to chase it.
    const GameObject* first = GameStatus::instance->teamMates.front().get();
    return first && first == s->HoldingBallTeamMate().get();
}

bool FriendPlayerAI::isEnemeyNear() const {
    const glm::vec3 me = transform().position();
    const auto near = [me](const GameObject* o) {
        // Full 3D distance, so height counts: an opponent 1.5 m away on the ground and 1.5 m
        // higher is about 2.1 m off and not near.
        return o && glm::distance(o->transform().position(), me) < kEnemeyNear;
    };
    if (near(keeper.get())) return true;
    const GameSession* s = GameSession::instance;
    if (!s) return false;
    return std::any_of(s->enemeys.begin(), s->enemeys.end(),
                       [&near](const GameSession::Figure& e) { return near(e.get()); });
}

bool FriendPlayerAI::checkNeedRunPosition() {
    const GameSession& s = session();
    const glm::vec3 me = transform().position();
    const glm::vec3 b = _ballRig->position();
    const bool holder = s.HoldingBallTeamMate().get() == &gameObject();
    // No run while the ball travels back, away from the goal, which lies toward +z.
    if (!onGround() || timeInState() < 0.01f || _ballRig->velocity().z < 0.0f) return false;
    if (b.z < me.z - 25.0f || s.teamMates.size() < 2) return false;
    if (levelData && (levelData->isCornor() || levelData->isSideLine())) return false;
    if (s.dontCatchBall && holder) return false;
    if (s.playerControlTime <= 1 && !holder && !s.isDribble) return false;
    float foremost = -1000.0f;  // z of the defender nearest the goal
    if (GameStatus::instance)
        for (const auto& e : GameStatus::instance->enemeys)
            if (const GameObject* o = e.get())
                foremost = std::max(foremost, o->transform().position().z);
    // Keeps him from running while he is level with or past the foremost defender and the ball is
    // not. With that defender at z 30 and the ball at 25, a figure at 32 gets no run but one at 28
    // does. Without defenders the value stays at -1000 and does not block a ball on the pitch.
    if (b.z <= foremost && foremost <= me.z) return false;
    const glm::vec3 door = _door ? _door->transform().position() : KickPitch::kDoorPos;
    // The random spot is drawn once and kept, so he doesn't change his mind every frame. With the
    // goal at x 0, z 50 and him at x 3, it falls at x 1 to 6 and z 40 to 44, on his own side of
    // the goal.
    if (glm::dot(_runTargetPos, _runTargetPos) < 1e-10f) {
        const float side = me.x >= door.x ? Random::range(1.0f, 6.0f) : Random::range(-6.0f, -1.0f);
        _runTargetPos = {door.x + side, door.y, door.z - Random::range(6.0f, 10.0f)};
    }
    if (moveComp)
        moveComp->moveUpdate(_runTargetPos, kRunSpeedShare * maxSpd, kRunKeepDis,
                             ArriveMoveEnum::PRE_DECELERATE, false);
    return true;
}

std::optional<glm::vec3> FriendPlayerAI::roomTarget() const {
    const glm::vec3 me = transform().position();
    const glm::vec3 b = _ballRig->position();
    const glm::vec3 door = _door ? _door->transform().position() : KickPitch::kDoorPos;
    const float d = flatDis(me, b);
    // The angle compares his way to the goal with the line from the ball to him; below 88 degrees
    // he stands ahead of the ball. The d <= 0 test also protects the division below.
    if (d > kRoomBall || d <= 0.0f || angleDeg(flat(door - me), flat(me - b)) >= kRoomAngle)
        return std::nullopt;
    // With the goal at x 0, z 50, the ball at x 0, z 30 and him at x 1, z 32, the step leads to
    // about x 3.2, z 36.5. That x is inside the post, so it becomes 3.9 to 7.8.
    glm::vec3 p = me + kRoomStep * (flat(me - b) / d);
    if (me.x > b.x && p.x < door.x + kPostX)
        p.x = door.x + kPostX + Random::range(0.0f, kPostX);
    else if (me.x <= b.x && p.x > door.x - kPostX)
        p.x = door.x - kPostX - Random::range(0.0f, kPostX);
    p.z = std::max(p.z, b.z + 2.0f);
    // Applied last, so it wins over the line above: for a ball at z 49 and a goal at 50, the
    // target is first pushed to at least 51 and then set back to 48.
    if (door.z - p.z < 2.0f) p.z = door.z - 2.0f;
    return p;
}

bool FriendPlayerAI::farWayFromTeammates() {
    if (!onGround()) return false;
    const std::optional<glm::vec3> p = roomTarget();
    if (!p) return false;
    // A spot the referee check reports as out of the camera is refused, and he stays where he is.
    if (CheckIsGameOver::instance && CheckIsGameOver::instance->isBallOutOfCamera(*p)) return false;
    if (moveComp) moveComp->moveUpdate(*p, maxSpd, 0.0f, ArriveMoveEnum::PRE_DECELERATE, false);
    return true;
}

bool FriendPlayerAI::ignoresTouch() const {
    const GameSession& s = session();
    if (_hitTrigger) return true;
    const bool pass = levelData && levelData->isPass();
    // Both limits must hold for the touch to be dropped. At 0.5 s a ball that moved 2 m is
    // ignored, but one that moved 5 m counts. Pass levels skip this test.
    if (ballCom && !pass &&
        float(engine().clock().time) - ballCom->startTime() < kIgnoreTouchTime &&
        ballCom->movedDis() < kIgnoreTouchDis)
        return true;
    if (s.isDribble || s.isWin() || s.holded || !s.shooted) return true;
    // Called for its effect, as the result is dropped; isLose is read only afterwards, so the
    // order matters.
    if (CheckIsGameOver::instance) CheckIsGameOver::instance->checkIsOutOfCam();
    return s.isLose() || (levelData && levelData->useModel);
}

void FriendPlayerAI::onHitBallTrigger(BallTrigger& /*trigger*/, TouchPoint p) {
    if (!GameSession::instance || ignoresTouch()) return;
    // Set before the offside test, so an offside touch is used up as well.
    _hitTrigger = true;
    GameSession& s = session();
    // Read before setHoldingBallTeamMate below replaces the holder; otherwise no touch would count
    // as a pass.
    const GameObject* holder = s.HoldingBallTeamMate().get();
    if (holder && holder != &gameObject()) s.passNum += 1;
    if (offside()) return;
    const Rigidbody* ball = _ballRig.get();
    // The ball's present speed, laid along the direction of the shot instead of its current
    // heading. At 8 m/s it is shootDir times 8.
    s.lastBallVel = s.shootDir * (ball ? glm::length(ball->velocity()) : 0.0f);
    s.lastHitBallPlayer = &gameObject();
    s.setHoldingBallTeamMate(&gameObject());
    if (checkCanDribble(p)) {
        setAI<DribbleAI>();
        return;
    }
    takeBall(p);
}

bool FriendPlayerAI::offside() {
    GameSession& s = session();
    // Being on the list has no effect unless the level is a normal one.
    if (!contains(s.offsidePlayers, &gameObject()) || !levelData || !levelData->isNormal())
        return false;
    // A win already scored is not turned into a loss, but the touch still ends here with the hint
    // shown.
    if (!s.isWin()) s.setIsLose(true);
    log::warn("OFFSIDE for player");
    OffsideHint::create();
    return true;
}

bool FriendPlayerAI::checkCanDribble(TouchPoint p) const {
    // A ball met with the head, or in the air, always goes on to a shot.
    return onGround() && !DribbleAI::mustShot(gameObject()) && p != TouchPoint::TOP &&
           DribbleAI::blockShoot(gameObject());
}

void FriendPlayerAI::takeBall(TouchPoint p) {
    GameSession& s = session();
    setAI<ShootAI>()->touchPoint = p;
    // The flags below are written after reset so that it can't overwrite them.
    s.reset();
    s.isPlayerNotShooted = false;
    s.usingHead = p == TouchPoint::TOP;
    showHitBallEffect();
}

void FriendPlayerAI::showHitBallEffect() {
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->getBall, 0.0f, 1.0f, 1.0f);
    session().getBallEffect = true;
    GetBallEffect::showAtBallAfter();
}

}  // namespace brv
