#pragma once
// Builds the kick level of a chance of the player's own team in a career match. The match fills
// a LevelDataCondition; the generator chooses camera, keeper distance, wind, the ball's region
// and how many teammates and defenders stand there, from the career's progress and difficulty,
// and leaves their exact places to the shooting, pass and corner layouts. The level is kept as
// the current league level until the next chance.
//
// Every draw comes from the engine's generator, so a seeded run repeats its levels. The camera
// cycle of shots and set pieces runs on across matches and seasons for the whole program run.

#include <array>
#include <memory>

#include "kick/level/LevelData.hpp"
#include "match/kick/LevelDataCondition.hpp"

namespace brv {

class LeagueLevelManager {
public:
    static constexpr std::array<CamType, 4> camTypes{CamType::FORWARD, CamType::LEFT_SIDE,
                                                     CamType::FORWARD, CamType::RIGHT_SIDE};
    static constexpr std::array<ForwardCamType, 4> forwardCamTypes{
        ForwardCamType::LEFT, ForwardCamType::MIDDLE, ForwardCamType::RIGHT,
        ForwardCamType::RANDOM};
    static constexpr int kFreeKickWall = 6;
    static constexpr int kMaxGoalLineSlots = 6;

    static void generate(const LevelDataCondition& condition);
    // The last generated level; null before the first chance.
    static std::shared_ptr<const LevelData> current() { return _data; }

    // A wind of random strength and direction; calm again before the career reaches the windy
    // rounds (the draws are still made).
    static void setWind(LevelData& data);
    // Up to num defenders standing on the goal line, on alternating sides of the goal.
    static void setDoorLineEnemey(int num, LevelData& data);

private:
    friend struct LeagueLevelManagerAccess;
    static LevelData generateDataForPass();
    static LevelData generateDataForDribble();
    static LevelData generateShot(const LevelDataCondition& condition);
    static void chooseCamera(LevelData& data);
    static void placeBall(LevelData& data, bool easy);
    static void setNormalKeeper(LevelData& data);
    static void placeFigures(LevelData& data, bool easy);
    static void placeNormalFigures(LevelData& data, bool easy);
    static void placeGoalLineVariant(LevelData& data);

    static inline int _lastCamTypeDex = 0;
    static inline std::shared_ptr<const LevelData> _data;
};

}  // namespace brv
