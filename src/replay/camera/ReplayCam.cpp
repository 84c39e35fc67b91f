/*
 * Keeps the ball of a playback in view by zooming, tilting and shifting the camera, then pushes
 * the view back inside the pitch bounds. Each late update, first-frame signal and switch-on runs
 * the same chain: followBall sets size and tilt, restrainBall shifts the camera, checkBundary
 * corrects the result. The order matters because both later steps measure the ground seen through
 * the camera as it then stands. Those measurements come from view rays met with the plane y = 0.
 */
#include "replay/camera/ReplayCam.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/session/GameSession.hpp"
#include "replay/ReplayManager.hpp"

namespace brv {

namespace {
constexpr float kLevelRay = 1e-6f;
constexpr float kAcrossWindow = 5.0f;  // the ball may stray a fifth of the width from centre
constexpr float kDepthWindow = 4.0f;   // and a quarter of the depth
constexpr float kDepthEase = 2.0f;     // fractions of the way a second

bool held(const ReplayManager* m) { return m && m->isDraging; }
bool standingStill(const ReplayManager* m) { return m && m->paused && !m->isDraging; }

// The wanted centre along one axis: the ball's window edge at once when the centre has left
// the window, else the target itself, eased.
float wanted(float centre, float target, float window, bool& atOnce) {
    // With centre 0 and window 8, a target at 10 gives 2 at once, which leaves it just on the
    // window's edge; a target at 5 gives 5, to be eased toward.
    atOnce = true;
    if (centre - target > window) return target + window;
    if (target - centre > window) return target - window;
    atOnce = false;
    return target;
}
}  // namespace

void ReplayCam::awake() {
    if (!GameSession::isReplay) {
        gameObject().setActive(false);
        // Leaves _created false, so follow stays idle for this camera.
        return;
    }
    cam = camera();
    toCamDis = glm::length(getCamViewPortToPlanePos(0.5f, 0.5f) - transform().position());
    onCreated();
    _created = true;
}

void ReplayCam::onEnable() {
    if (!GameSession::isReplay) return;
    if (ReplayManager* m = ReplayManager::instance)
        _firstFrameSlot = m->onFirstFrame.connect(this, [this] { onFirstFrame(); });
    // The engine may enable the component before awake has found the camera, hence the test.
    if (_created) follow();
}

void ReplayCam::onDisable() {
    if (_firstFrameSlot < 0) return;
    // The manager may be gone before the camera; the slot is then simply forgotten.
    if (ReplayManager* m = ReplayManager::instance) m->onFirstFrame.disconnect(_firstFrameSlot);
    _firstFrameSlot = -1;
}

void ReplayCam::lateUpdate() {
    if (GameSession::isReplay && _created) follow();
}

void ReplayCam::onFirstFrame() { follow(); }

void ReplayCam::follow() {
    followBall();
    checkBundary();
}

float ReplayCam::nearness(float ballZ) const {
    // With the default bounds, a ball at z 19.25 lies halfway, giving 0.5 and a size of 16. maxZ
    // must be greater than minZ.
    const float r = std::clamp((ballZ - minZ) / (maxZ - minZ), 0.0f, 1.0f);
    return 1.0f - r;
}

void ReplayCam::followBall() {
    // Only the following stops here; checkBundary still runs after it.
    if (standingStill(ReplayManager::instance)) return;
    const GameObject* ball = targetTrans.get();
    if (!ball || !cam) return;
    const float f = nearness(ball->transform().position().z);
    cam->setOrthographicSize(sizeFor(f));
    tilt(f);
    restrainBall();
}

glm::vec3 ReplayCam::getCamViewPortToPlanePos(float x, float y) const {
    const Camera* c = cam ? cam : camera();
    if (!c) return transform().position();
    const Ray ray = c->viewportPointToRay({x, y});
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const float denom = glm::dot(up, ray.direction);
    // A level ray has no single meeting point, and dividing by its tiny slope would throw the view
    // far away.
    if (std::abs(denom) < kLevelRay) return ray.origin;
    // From a height of 40 with a downward slope of 0.5 the distance is 80.
    return ray.pointAt(-glm::dot(up, ray.origin) / denom);
}

glm::vec2 ReplayCam::seenSize() const {
    const glm::vec3 d =
        looksBack() ? getCamViewPortToPlanePos(0.0f, 0.0f) - getCamViewPortToPlanePos(1.0f, 1.0f)
                    : getCamViewPortToPlanePos(1.0f, 1.0f) - getCamViewPortToPlanePos(0.0f, 0.0f);
    return {d.x, d.z};
}

void ReplayCam::restrainBall() {
    const GameObject* ball = targetTrans.get();
    if (!ball) return;
    const ReplayManager* m = ReplayManager::instance;
    const glm::vec3 p = transform().position();
    const glm::vec3 c = getCamViewPortToPlanePos(0.5f, 0.5f);
    const glm::vec2 seen = seenSize();
    const glm::vec3 b = ball->transform().position();
    const float t = b.z + offsetZ;
    bool xAtOnce = true, zAtOnce = true;
    float wantX = wanted(c.x, b.x, seen.x / kAcrossWindow, xAtOnce);
    float wantZ = wanted(c.z, t, seen.y / kDepthWindow, zAtOnce);
    // Early frames skip the window, so a loop's jump back to the start is not eased.
    if (m && m->currentFrame() <= kPlacedFrames) {
        wantX = b.x;
        wantZ = t;
        xAtOnce = zAtOnce = true;
    }
    const float dt = engine().clock().deltaTime;
    // The camera moves by as much as the centre should: centre 20 and wanted 24 shift it by 4.
    float z = p.z - c.z + wantZ;
    // A 4 m gap at 0.05 s closes by 0.4 m; the cap at 1 prevents overshoot on a long frame.
    if (!zAtOnce && !held(m)) z = p.z + (z - p.z) * std::min(1.0f, kDepthEase * dt);
    float x = p.x - c.x + wantX;
    if (!xAtOnce && !held(m)) x = p.x + (x - p.x) * std::min(1.0f, dt);
    const glm::vec3 door = GameConfig::doorPos;
    // The camera's own x is tested here, not the ball's.
    if (b.z > door.z && std::abs(p.x - door.x) > kGoalSideReach) x = p.x;
    transform().setPosition({x, p.y, z});
}

void ReplayCam::checkBundary() {
    const glm::vec3 c = getCamViewPortToPlanePos(0.5f, 0.5f);
    const glm::vec2 seen = seenSize();
    glm::vec3 to = c;
    // A centre at 30 seeing 20 m reaches 40, past maxX 38, so it moves to 28. If the view is wider
    // than the bounds, minX wins here and maxZ below.
    if (c.x - seen.x / 2.0f < minX)
        to.x = minX + seen.x / 2.0f;
    else if (c.x + seen.x / 2.0f > maxX)
        to.x = maxX - seen.x / 2.0f;
    if (c.z + seen.y / 2.0f > maxZ)
        to.z = maxZ - seen.y / 2.0f;
    else if (c.z - seen.y / 2.0f < minZ)
        to.z = minZ + seen.y / 2.0f;
    transform().translate({to.x - c.x, 0.0f, to.z - c.z});
}

}  // namespace brv
