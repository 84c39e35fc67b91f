/*
 * Runs the set-up of a kick scene in a fixed order, in which each step uses the result of the one
 * before. The enabled camera places the ball, the keeper is placed from the ball and the goal, and
 * PutPlayer needs the camera, the ball and the keeper's final spot. If the level names a camera
 * the scene doesn't have, the ball stays where it is and PutPlayer places nobody.
 */
#include "kick/setup/InitScene.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "base/log/Log.hpp"
#include "base/random/Randomor.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/ai/keeper/KeeperStandPoint.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/FigureTurn.hpp"
#include "kick/setup/FirstState.hpp"
#include "kick/setup/PutPlayer.hpp"

namespace brv {

namespace {
// The variable exists for its initializer, which registers the reset of the static pointer when
// the program loads.
const bool registered = GlobalState::add("InitScene", [] { InitScene::instance = nullptr; });
constexpr float kInFrontOfLine = 0.5f;   // the keeper stands at least this far out
constexpr float kSetPieceOut = 1.3f;     // penalty and corner keeper, off his line
constexpr float kSideLineStand = 0.25f;  // stand-point ratios
constexpr float kFreeKickStand = 0.1f;
constexpr float kOpenPlayStand = 1.0f;
constexpr float kKeeperSway = 1.0f;  // metres to either side of the stand point
}  // namespace

void InitScene::onDestroy() {
    // The pointer may already belong to a newer scene's set-up, which must not be cleared.
    if (instance == this) instance = nullptr;
}

ACam* InitScene::camOf(CamType type) const {
    switch (type) {
        case CamType::LEFT_CORNOR:
            return leftCornorCam.get();
        case CamType::RIGHT_CORNOR:
            return rightCornorCam.get();
        case CamType::LEFT_SIDE:
            return leftSideCam.get();
        case CamType::RIGHT_SIDE:
            return rightSideCam.get();
        case CamType::FORWARD:
            break;
    }
    return forwardCam.get();
}

void InitScene::setUp() {
    if (done_) return;
    // Set before the work starts, so that start() does nothing if the scene has already called
    // setUp().
    done_ = true;
    if (GameSession::isReplay) {
        setEnabled(false);
        return;
    }
    if (!ACam::levelData()) {
        log::error("kick scene: no level {} to set up", GameSession::level());
        return;
    }
    initCam();
    initBall();
    initKeeper();
    if (PutPlayer* put = putPlayer.get()) put->put();
}

void InitScene::initCam() {
    const LevelData& level = *ACam::levelData();
    camType = level.camType;
    // All are switched off first, which leaves the chosen one as the single live camera.
    for (ACam* cam : {leftCornorCam.get(), rightCornorCam.get(), forwardCam.get(),
                      leftSideCam.get(), rightSideCam.get()})
        if (cam) cam->setLive(false);
    ACam* cam = camOf(camType);
    _enableCam = cam;
    if (!cam) return;
    cam->setLive(true);
    if (level.isDribble() && cam->camera())
        cam->camera()->setOrthographicSize(KickPitch::kDribbleCamSize);
    cam->init();
}

void InitScene::initBall() {
    ACam* cam = enableCam();
    if (cam && door && ball) cam->putBall(*door, *ball);
}

void InitScene::initKeeper() {
    GameObject* k = keeper.get();
    if (!k) return;
    const LevelData& level = *ACam::levelData();
    if (!level.haveKeeper) {
        // Switched off as well as destroyed, because PutPlayer::putEnemey() runs in this same
        // set-up and makes room for an active keeper.
        k->setActive(false);
        engine().destroy(k);
        return;
    }
    k->addComponent<FirstState>(level.isPenalty() ? FirstStateKind::KeeperPenaltyAI
                                                  : FirstStateKind::KeeperAI);
    placeKeeper(*k, level);
}

// Starts from the spot keeperDis before the goal on the line to the ball, then replaces it
// according to the kind of level. Penalties and corners use the fixed spot 1.3 in front of the
// goal's middle.
void InitScene::placeKeeper(GameObject& k, const LevelData& level) {
    const glm::vec3 d = door ? door->transform().position() : KickPitch::kDoorPos;
    const glm::vec3 b = ball ? ball->transform().position() : glm::vec3(0.0f);
    const glm::vec3 dir = FigureTurn::flatDirection(b, d);
    glm::vec3 at = d - dir * level.keeperDis;
    at.y = 0.0f;
    // Smaller z is further out: with keeperDis 0.2 and the ball straight ahead, the spot moves
    // from 0.2 to 0.5 before the line.
    at.z = std::min(at.z, d.z - kInFrontOfLine);
    k.transform().setPosition(at);
    k.setActive(true);
    FigureTurn::faceBall(k, b);
    const glm::vec3 mouth(d.x, 0.0f, d.z - kSetPieceOut);
    if (level.isPenalty() || level.isCornor()) {
        k.transform().setPosition(mouth);
        return;
    }
    if (level.isSideLine()) {
        k.transform().setPosition(mouth);
        k.transform().setPosition(KeeperStandPoint::get(b, d, mouth, kSideLineStand));
        return;
    }
    const float ratio = level.isFreeKick() ? kFreeKickStand : kOpenPlayStand;
    glm::vec3 stand = KeeperStandPoint::get(b, d, at, ratio);
    // Seeded by the spot, so the same situation gives the same sway. A draw of 0.25 moves him 1 -
    // 0.5 = 0.5 m toward positive x, one of 0.75 as far the other way.
    Randomor sway(std::abs(at.x) + std::abs(at.z));
    stand.x += kKeeperSway * (1.0f - 2.0f * sway.random());
    k.transform().setPosition(stand);
}

}  // namespace brv
