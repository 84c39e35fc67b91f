/*
 * Gives the kick cameras their shared work: reading the ground in view, building the level's
 * frame, placing the ball and following the ball holder after a win. The frame is built anew from
 * the camera's current transform on each call, so its points shift when the camera moves. The
 * follow eases from the pose that rememberRest stored, so that must be called once the camera has
 * settled.
 */
#include "kick/camera/ACam.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
constexpr float kFollowSize = 0.7f;   // of the resting size
constexpr float kFollowTilt = 10.0f;  // degrees further down
constexpr float kSizeRate = 0.8f;     // fractions of the way per second
constexpr float kTurnRate = 0.5f;
float fraction(float f) { return std::clamp(f, 0.0f, 1.0f); }
}  // namespace

const LevelData* ACam::levelData() {
    return LevelManager::instance().getDataByLevel(GameSession::level()).get();
}

void ACam::init() {
    // The far limit is read at the view's top right corner and the near one at its bottom left,
    // for the camera's pose at this moment.
    _camMaxZ = ground(1.0f, 1.0f).z;
    _camMinZ = ground(0.0f, 0.0f).z;
}

float ACam::aspect() const {
    const Camera* cam = camera();
    return cam ? cam->aspect() : KickPitch::kPortraitAspect;
}

float ACam::halfWidth() const {
    const Camera* cam = camera();
    return cam ? cam->orthographicSize() * aspect() : 0.0f;
}

GroundView ACam::view() const { return viewAt(aspect()); }

GroundView ACam::viewAt(float aspect) const {
    const glm::vec3 e = transform().eulerAngles();
    // Without a camera the view gets size 0.
    const Camera* cam = camera();
    return GroundView(transform().position(), e.y, e.x, cam ? cam->orthographicSize() : 0.0f,
                      aspect);
}

glm::vec3 ACam::doorPosition() const {
    const GameObject* d = door.get();
    return d ? d->transform().position() : KickPitch::kDoorPos;
}

RatioFrame ACam::frame() const {
    const LevelData* level = levelData();
    // With no level the frame falls back to the forward type and counts as neither introduction
    // nor pass or dribble.
    const CamType type = level ? level->camType : CamType::FORWARD;
    // The introduction's levels stand as on the phone whatever the window's shape: their hints
    // show fixed drags, which score from where the phone's view puts the ball.
    const bool introduction = level && level->tuto > 0;
    const GroundView ground = introduction ? viewAt(KickPitch::kPortraitAspect) : view();
    return RatioFrame(ground, type, level && level->isPassOrDribble(), doorPosition());
}

void ACam::placeBall(GameObject& ball, glm::vec3 groundPoint, float lift) {
    // The height comes from the ball's radius plus lift; the ground point's own y is ignored.
    ball.transform().setPosition({groundPoint.x, KickPhysics::kBallRadius + lift, groundPoint.z});
    if (GameSession* session = GameSession::instance)
        session->realBallPos = ball.transform().position();
}

void ACam::rememberRest() {
    _orgQuaternion = transform().rotation();
    if (const Camera* cam = camera()) _orgOrthographicSize = cam->orthographicSize();
}

float ACam::sinceWin() {
    GameSession* session = GameSession::instance;
    if (!session || !session->isWin()) return -1.0f;
    const auto now = static_cast<float>(engine().clock().time);
    // Zero marks a win not yet seen, so the first call after it stamps the time and returns 0.
    if (_startTime == 0.0f) _startTime = now;
    return now - _startTime;
}

void ACam::followHolder(float delay) {
    const float since = sinceWin();
    // Also leaves while nothing is won, as -1 is below any delay of zero or more.
    if (since < delay) return;
    const LevelData* level = levelData();
    if (level && level->isPassOrDribble()) {
        // Restarts the wait on a pass or dribble level, so the delay must run out again before a
        // follow can begin.
        _startTime = static_cast<float>(engine().clock().time);
        return;
    }
    GameSession* session = GameSession::instance;
    Camera* cam = camera();
    GameObject* holder = session ? session->HoldingBallTeamMate().get() : nullptr;
    if (GameSession::mode != GameMode::LEAGUE || !holder || !cam) return;
    const float dt = engine().clock().deltaTime;
    const glm::vec3 at = transform().position();
    // The offset runs from the camera to the ground at the centre of its view. Taking it from the
    // holder's place centres him: if the view meets the ground 10 m ahead in z, the camera settles
    // 10 m behind him. Height is kept.
    const glm::vec3 offset = ground(0.5f, 0.5f) - at;
    const glm::vec3 h = holder->transform().position();
    const glm::vec3 target(h.x - offset.x, at.y, h.z - offset.z);
    // Each frame covers a share of what remains: at 0.02 s, 2% of the distance, 1.6% of the size
    // and 1% of the turn. Past one second the share is held at 1, so the camera cannot overshoot.
    transform().setPosition(glm::mix(at, target, fraction(dt)));
    cam->setOrthographicSize(glm::mix(cam->orthographicSize(), kFollowSize * _orgOrthographicSize,
                                      fraction(dt * kSizeRate)));
    // Tilts about the camera's own x axis, starting from the remembered rotation. Starting from
    // the current one would add another 10 degrees to the goal each frame, and the camera would
    // keep turning.
    const glm::quat tilted =
        _orgQuaternion * glm::angleAxis(glm::radians(kFollowTilt), glm::vec3(1.0f, 0.0f, 0.0f));
    transform().setRotation(glm::slerp(transform().rotation(), tilted, fraction(dt * kTurnRate)));
}

}  // namespace brv
