// The referee's checks: when the attempt is over and whether it is lost.
#include "kick/referee/CheckIsGameOver.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/camera/SideCam.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/referee/CheckOffsideCommand.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/shot/Shoot.hpp"

namespace brv {

namespace {
constexpr float kBackwardAfter = 0.5f;     // s in play before a ball going back loses
constexpr float kMissedAfter = 0.5f;       // s before a missed ball that no longer comes in loses
constexpr float kMissedAloneAfter = 0.3f;  // s before a missed ball loses with no teammate
constexpr float kJudgeAfter = 2.0f;        // s before a ball that came to nothing loses
constexpr float kOutOfViewAfter = 0.5f;
constexpr float kStillComing = 1.0f;     // m/s toward the goal: the ball is still on its way
constexpr float kStandingSpeed = 0.06f;  // m/s
// m between two checks: a ball fixed at a figure has no velocity of its own to judge by
constexpr float kFixedDrift = 0.01f;
constexpr int kStandingChecks = 4;
constexpr float kFarInFront = 6.0f;       // m in front of the goal line
constexpr float kFarAside = 10.0f;        // m from the goal's x
constexpr float kDangerRay = 30.0f;       // m
constexpr float kMovingAtAll = 0.00001f;  // m/s below which the ball has no direction
constexpr float kViewMargin = 0.2f;       // m inside the view's edges with teammates to pass to
constexpr float kPassedEveryMate = 5.0f;  // m beyond every teammate on a pass level

bool isSideCam(const ACam& cam) { return dynamic_cast<const SideCam*>(&cam) != nullptr; }
}  // namespace

const LevelData* CheckIsGameOver::levelData() const {
    return LevelManager::instance().getDataByLevel(GameSession::level()).get();
}

void CheckIsGameOver::start() {
    if (!ball) ball = KickSceneObjects::ball();
    if (!door) door = KickSceneObjects::door();
    _levelData = LevelManager::instance().getDataByLevel(GameSession::level());
    const bool freeKick = _levelData && _levelData->isFreeKick();
    _reactFaster = GameSession::mode == GameMode::LEAGUE && !freeKick;
    _isGoalAttempt = _levelData && _levelData->isGT;
    if (GameObject* b = ball.get()) {
        _orgBallPos = _restPos = b->transform().position();
        _ballRig = b->getComponent<Rigidbody>();
        if (Ball* flight = b->getComponent<Ball>())
            flight->outOfViewCheck.connect(this, [this] { checkIsOutOfCam(); });
        if (Shoot* shot = b->getComponent<Shoot>()) {
            Handle<GameObject> kicked = b;
            shot->offsideCheck.connect(this,
                                       [kicked] { CheckOffsideCommand().excute(kicked.get()); });
        }
    }
    instance = this;
    if (GameSession::isReplay) setEnabled(false);
}

void CheckIsGameOver::onDestroy() {
    if (instance == this) instance = nullptr;
}

glm::vec3 CheckIsGameOver::ballPos() const {
    const GameObject* b = ball.get();
    return b ? b->transform().position() : _orgBallPos;
}

glm::vec3 CheckIsGameOver::ballVel() const {
    const Rigidbody* rig = _ballRig.get();
    return rig ? rig->velocity() : glm::vec3(0.0f);
}

glm::vec3 CheckIsGameOver::doorPos() const {
    const GameObject* d = door.get();
    return d ? d->transform().position() : KickPitch::kDoorPos;
}

void CheckIsGameOver::lateUpdate() {
    GameSession* session = GameSession::instance;
    if (!session || GameSession::isReplay || session->isEnd) return;
    if (engine().clock().timeScale == 0.0f) return;
    if (!session->shooted) {
        passedTime = 0.0f;
        return;
    }
    // A dribble of the user's player alone is judged by the dribble states.
    if (session->isDribble && session->teamMates.size() == 1) {
        checkLoneDribble(*session);
        return;
    }
    if (!_paused) passedTime += engine().clock().deltaTime;
    const int counted = _time++;
    if (counted % kCheckEvery != 0) return;
    check(*session);
}

void CheckIsGameOver::lose(GameSession& session) {
    if (!session.isWin()) session.setIsLose(true);
}

void CheckIsGameOver::check(GameSession& session) {
    if (session.isWin()) {
        onGameOver(true);
        return;
    }
    // A flag another part set ends the attempt now; the referee's own rules at the next check.
    const bool lostBefore = session.isLose();
    markLosses(session);
    const bool cameToNothing = passedTime >= kJudgeAfter && shoudBeLose();
    if (lostBefore || cameToNothing || ballAbandoned()) {
        lose(session);
        onGameOver(false);
        return;
    }
    if (passedTime > kOutOfViewAfter) checkIsOutOfCam();
}

void CheckIsGameOver::markLosses(GameSession& session) const {
    const LevelData* level = _levelData.get();
    const glm::vec3 pos = ballPos();
    const bool straightShot = level && level->camType == CamType::FORWARD && level->friends.empty();
    if (passedTime > kBackwardAfter && pos.z < _orgBallPos.z && straightShot) lose(session);
    if (passedTime > kMissedAfter && session.dontCatchBall && ballVel().z <= 0.0f) lose(session);
    if (passedTime > kMissedAloneAfter && session.dontCatchBall && session.teamMates.size() == 1)
        lose(session);
}

void CheckIsGameOver::checkLoneDribble(GameSession& session) {
    // The flag can outlive the dribble (a state replaced before it handed over), and then no
    // one else would ever end the attempt.
    if (++_dribbleFrames % kCheckEvery != 0 || !ballAbandoned()) return;
    lose(session);
    onGameOver(false);
}

bool CheckIsGameOver::ballAbandoned() {
    const Rigidbody* rig = _ballRig.get();
    const glm::vec3 pos = ballPos();
    // A fixed ball (at a figure's hold point) only rests when it no longer moves with him.
    const bool fixed = !rig || rig->isKinematic();
    const bool resting =
        fixed ? glm::length(pos - _restPos) < kFixedDrift : glm::length(ballVel()) < kStandingSpeed;
    _restPos = pos;
    restTime = resting ? restTime + 1 : 0;
    return restTime >= kAbandonedChecks;
}

bool CheckIsGameOver::reactFasterFits(const GameSession& session) const {
    return !_reactFaster || session.enemeys.empty();
}

bool CheckIsGameOver::shoudBeLose() {
    const GameSession* session = GameSession::instance;
    const LevelData* level = _levelData.get();
    if (!session || !level) return false;
    const glm::vec3 vel = ballVel();
    if (vel.z > kStillComing) return false;
    if (!level->friends.empty() && !level->isPass()) return false;
    const bool hitFrameOrKeeper = session->hitKeeper || session->hitDoor;
    if (!level->isDribble() && glm::length(vel) < kStandingSpeed) {
        if (++stopTime >= kStandingChecks && reactFasterFits(*session)) return true;
    } else {
        stopTime = 0;
    }
    const glm::vec3 pos = ballPos();
    const glm::vec3 goal = doorPos();
    if (session->hitModel && goal.z - pos.z > kFarInFront) return true;
    if (!hitFrameOrKeeper) return false;
    const bool far = goal.z - pos.z >= kFarInFront || std::fabs(pos.x - goal.x) >= kFarAside;
    return far && reactFasterFits(*session) && !_isGoalAttempt && !isInDangerDir();
}

bool CheckIsGameOver::isInDangerDir() const {
    const glm::vec3 vel = ballVel();
    const float speed = glm::length(vel);
    if (speed <= kMovingAtAll) return false;
    PhysicsWorld& world = engine().physics();
    const int layer = world.layerNamed(doorDangerTrigger);
    if (layer < 0) return false;
    return world.raycast(ballPos(), vel / speed, kDangerRay, layerBit(layer), TriggerQuery::Collide)
        .has_value();
}

void CheckIsGameOver::checkIsOutOfCam() {
    GameSession* session = GameSession::instance;
    if (!session || session->isWin()) return;
    if (isBallOutOfCamera(ballPos())) session->setIsLose(true);
}

bool CheckIsGameOver::isBallOutOfCamera(glm::vec3 p) const {
    const GameSession* session = GameSession::instance;
    const ACam* cam = InitScene::instance ? InitScene::instance->enableCam() : nullptr;
    if (!session || !cam) return false;
    const auto& mates = session->teamMates;
    float margin = mates.size() >= 2 ? kViewMargin : 0.0f;
    if (cam->isCornorCam()) margin *= 2.0f;
    if (isSideCam(*cam)) margin = 0.0f;
    if (p.x > cam->getMaxX(p.z) - margin || p.x < cam->getMinX(p.z) + margin ||
        p.z < cam->minZ() + margin * 0.5f)
        return true;
    const LevelData* level = _levelData.get();
    if (!level || !level->isPass()) return false;
    if (p.z >= cam->camMaxZ() || p.z <= cam->camMinZ()) return true;
    // On a pass level a ball that has gone well past every teammate reaches nobody.
    for (const auto& mate : mates)
        if (const GameObject* m = mate.get())
            if (p.z - m->transform().position().z <= kPassedEveryMate) return false;
    return true;
}

}  // namespace brv
