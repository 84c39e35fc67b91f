#pragma once
// One kick situation: where the ball lies, which camera shows it, keeper, wall, defenders and
// teammates, the kind of kick, wind, how the ball arrives, tutorial and bull's-eye markers.
//
// Ball, defender and teammate positions are ratios of the active camera's visible ground: x
// from -1 (left edge) to 1 (right edge), z from 0 on the goal's row to 1 one view depth in
// front of it. The camera turns them into world points; only the forward camera reads the
// ball's y (it lifts the ball by 1.2 times that value).

#include <glm/vec3.hpp>
#include <vector>

#include "data/match/KickType.hpp"
#include "kick/level/CamType.hpp"

namespace brv {

struct LevelData {
    int level = 0;  // in the challenge table also its key
    bool haveKeeper = false;
    bool useModel = false;  // wall and defenders are motionless dummies
    glm::vec3 ballPos{0.0f};
    int playerWallNum = 0;
    CamType camType = CamType::FORWARD;
    ForwardCamType forwardCamType = ForwardCamType::MIDDLE;
    float wind = 0.0f;          // strength 0..1; 0 is calm
    float ballComeTime = 0.0f;  // seconds an incoming ball takes; 0: already at his feet
    float keeperDis = 3.0f;     // metres from the goal, toward the ball
    int groundID = 1;           // pitch surface, from 1
    KickType kickType = KickType::CORNOR;
    int tuto = 0;  // 0 none, 1..4 drag and contact hints, 5 the dribble slider
    bool bullEye = false;
    bool showBezier = false;
    bool ballNoDribble = false;      // the ball does not move before the kick
    bool isGT = false;               // the extra goal attempt at the end of a career match
    std::vector<glm::vec3> enemeys;  // in placing order
    std::vector<glm::vec3> friends;
    glm::vec3 windVel{0.0f};  // acting on the ball

    static constexpr int kLevelsPerPage = 5;

    // Levels 1-5 are page 1, 6-10 page 2; level 0 is page 0.
    int page() const;
    bool isCornorCam() const;
    bool isSideCam() const;
    bool isNormal() const { return kickType == KickType::NORMAL; }
    bool isCornor() const { return kickType == KickType::CORNOR; }
    bool isSideLine() const { return kickType == KickType::SLIDELINE; }
    bool isFreeKick() const { return kickType == KickType::FREEKICK; }
    bool isPenalty() const { return kickType == KickType::PENALTY; }
    bool isPass() const { return kickType == KickType::PASS; }
    bool isDribble() const { return kickType == KickType::DRIBBLE; }
    bool isPassOrDribble() const { return isPass() || isDribble(); }
    // Set pieces, and a ball that neither moves nor comes in.
    bool isBallStatic() const;

    // Sets the strength and blows it from a direction drawn with the engine's generator: the
    // wind velocity is that horizontal direction times (0.2 + 0.8 * strength). The draws are
    // made whatever the strength.
    void blowWind(float strength);
    void calm();
};

}  // namespace brv
