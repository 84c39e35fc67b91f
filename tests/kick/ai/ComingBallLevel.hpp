#pragma once
// A challenge table of one open-play level whose ball comes to the user's player, as the current
// level while it lives.

#include <string>

#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"

namespace brv::test {

struct ComingBallLevel {
    // ballX: the ball's ratio across the view; comeTime: seconds the ball takes to come.
    ComingBallLevel(float ballX, float comeTime) {
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::setLevel(1);
        LevelManager::instance().setSource(
            "<LevelData><LevelDataNode><level>1</level><haveKeeper>0</haveKeeper>"
            "<ballUnmove>0</ballUnmove><ballPos>" +
            std::to_string(ballX) + "|0|0.5</ballPos><ballComeTime>" + std::to_string(comeTime) +
            "</ballComeTime><camType>0</camType><forwardCamType>1</forwardCamType><wind>0</wind>"
            "<playerWallNum>0</playerWallNum><keeperDis>2.5</keeperDis><kickType>0</kickType>"
            "<tuto>0</tuto></LevelDataNode></LevelData>");
    }
    ~ComingBallLevel() { LevelManager::instance().reset(); }
    ComingBallLevel(const ComingBallLevel&) = delete;
    ComingBallLevel& operator=(const ComingBallLevel&) = delete;
};

}  // namespace brv::test
