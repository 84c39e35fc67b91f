/*
 * Sets up a view across the pitch, reads the playable box off the ground it shows, and places the
 * ball. An update that passes the win delay and the session checks tries to hand over: the forward
 * camera is enabled, prepared and aimed by the ball's x, and this one is switched off.
 */
#include "kick/camera/CornorCam.hpp"

#include <algorithm>

#include "engine/scene3d/Camera.hpp"
#include "kick/camera/ForwardCam.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"

namespace brv {

namespace {
constexpr float kBehindGoalLine = 3.0f;  // the view's goal-side edge past the line
constexpr float kEdgeBeyondPost = KickPitch::kPostX + 2.0f;
constexpr float kCornerX = KickPitch::kTouchLineX - KickPitch::kCornerInset;
}  // namespace

void CornorCam::init() {
    rememberRest();
    const glm::vec3 d = doorPosition();
    glm::vec3 p = transform().position();
    // The goal line crosses the view's width, so with d.z at 50 and a half width of 10 the centre
    // goes to 43 and the edge to 53. The ground samples below need this move done first.
    p.z = d.z - halfWidth() + kBehindGoalLine;
    transform().setPosition(p);
    const glm::vec3 a = ground(0.0f, 0.0f), b = ground(1.0f, 1.0f);
    if (isLeftCam) {
        _minZ = b.z;
        _maxZ = std::min(d.z, a.z);
        _minX = a.x;
        _maxX = b.x;
    } else {
        _minZ = a.z;
        _maxZ = std::min(d.z, b.z);
        _minX = std::max(b.x, d.x - KickPitch::kTouchLineX);
        _maxX = std::min(d.x + KickPitch::kTouchLineX, a.x);
    }
    ACam::init();
}

void CornorCam::putBall(GameObject& door, GameObject& ball) {
    const LevelData* level = levelData();
    if (!level) return;
    glm::vec3 p = ratioToPos(level->ballPos);
    if (level->isCornor()) {
        const glm::vec3 d = door.transform().position();
        p = {d.x + (isLeftCam ? -kCornerX : kCornerX), 0.0f, d.z - KickPitch::kCornerInset};
    }
    placeBall(ball, p);
}

void CornorCam::update() {
    const float since = sinceWin();
    if (since >= 0.0f && since < kHandOverDelay) return;
    GameSession* session = GameSession::instance;
    if (!session || session->shooted || session->isPlayerNotShooted) return;
    if (!session->HoldingBallTeamMate()) return;
    switchToForwardCam();
}

bool CornorCam::canSwitchToForwardCam() const {
    InitScene* scene = InitScene::instance;
    ACam* forward = scene ? scene->forwardCam.get() : nullptr;
    const GameObject* b = ball.get();
    if (!forward || !forward->camera() || !b) return false;
    const float h = forward->camera()->orthographicSize() * forward->camera()->aspect();
    const float doorX = doorPosition().x, x = b->transform().position().x;
    // These are the outermost views that still hold both posts. With the goal at 0, an edge of 6
    // and h of 10, x must lie between -14 and 14.
    return doorX + kEdgeBeyondPost - 2.0f * h < x && x < doorX - kEdgeBeyondPost + 2.0f * h;
}

void CornorCam::switchToForwardCam() {
    // Passing this also proves that the scene, the forward camera and the ball exist, which the
    // lines below dereference.
    if (!canSwitchToForwardCam()) return;
    auto* forward = static_cast<ForwardCam*>(InitScene::instance->forwardCam.get());
    InitScene::instance->setEnableCam(forward);
    forward->setLive(true);
    forward->init();
    setLive(false);
    const float doorX = doorPosition().x, x = ball->transform().position().x;
    // init has just placed the camera by the level's type, so the choice by the ball comes after
    // it, and the bounds last because they depend on the final x.
    forward->setInitPosForX(x > doorX + KickPitch::kPostX   ? ForwardCamType::RIGHT
                            : x < doorX - KickPitch::kPostX ? ForwardCamType::LEFT
                                                            : ForwardCamType::MIDDLE);
    forward->getBoundary();
}

}  // namespace brv
