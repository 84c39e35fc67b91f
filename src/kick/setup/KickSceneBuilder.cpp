#include "kick/setup/KickSceneBuilder.hpp"

#include "engine/core/Engine.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/ball/KickBall.hpp"
#include "kick/bulleye/BezierLine.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/camera/KickCameras.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/referee/KickResultSound.hpp"
#include "kick/referee/TouchToContinue.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneAids.hpp"
#include "kick/setup/PutPlayer.hpp"
#include "kick/stadium/PitchColliders.hpp"
#include "kick/stadium/StadiumBuilder.hpp"

namespace brv {

namespace {
constexpr unsigned kKeeperLook = 7;
}  // namespace

GameObject* KickSceneBuilder::build(Engine& engine) {
    GameObject* root = engine.createObject("kickScene");
    root->addComponent<KickSceneObjects>();
    // On its own object, so that an instant replay can keep the attempt's session alone.
    engine.createObject("GameSession")->addComponent<GameSession>();
    const LevelData* level = ACam::levelData();
    const int levelGround = level ? level->groundID : 1;
    StadiumBuilder::build(GameSession::isReplay && replayGround ? *replayGround : levelGround,
                          root);
    GameObject* colliders = PitchColliders::build(root);
    GameObject* door = colliders->find("door");
    GameObject* ball = KickBall::build(root);
    const KickCameras cams = KickCameras::build(root);
    GameObject* keeper = KickFigure::keeper({"keeper", false, true, kKeeperLook}, root);

    auto* put = root->addComponent<PutPlayer>();
    put->ball = ball;
    put->door = door;
    auto* init = root->addComponent<InitScene>();
    init->forwardCam = cams.forward;
    init->leftCornorCam = cams.leftCornor;
    init->rightCornorCam = cams.rightCornor;
    init->leftSideCam = cams.leftSide;
    init->rightSideCam = cams.rightSide;
    for (ACam* cam : {static_cast<ACam*>(cams.forward), static_cast<ACam*>(cams.leftCornor),
                      static_cast<ACam*>(cams.rightCornor), static_cast<ACam*>(cams.leftSide),
                      static_cast<ACam*>(cams.rightSide)}) {
        cam->door = door;
        cam->ball = ball;
    }
    init->door = door;
    init->ball = ball;
    init->keeper = keeper;
    init->putPlayer = put;
    KickSceneAids::build(root, ball, door);
    // After the set-up, which places the keeper the targets' side choice reads.
    BullEyes::build(root);
    BezierLine::build(root, ball);
    // After the set-up, whose figure lists it copies before the first frame.
    root->addComponent<GameStatus>()->ball = ball;
    // The referee starts after the set-up, from where it has placed the ball.
    auto* referee = root->addComponent<CheckIsGameOver>();
    referee->ball = ball;
    referee->door = door;
    root->addComponent<KickResultSound>();
    engine.createObject("endPanel", root)->addComponent<TouchToContinue>();
    return root;
}

}  // namespace brv
