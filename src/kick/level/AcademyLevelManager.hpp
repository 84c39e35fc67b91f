#pragma once
// The academy's endless run of levels from 1: a direct shot at goal whose situation is made on
// the first request for its number and kept, so every part of the scene sees the same one
// during an attempt. Early levels are free kicks without keeper; walls and the keeper come in
// as the number grows, the ball moves out, and from level 20 half the levels are open-play
// shots at an arriving ball. Draws come from the engine's generator.

#include <array>
#include <map>
#include <memory>

#include "kick/level/LevelData.hpp"

namespace brv {

class AcademyLevelManager {
public:
    static constexpr std::array<CamType, 3> camTypes{CamType::FORWARD, CamType::LEFT_SIDE,
                                                     CamType::RIGHT_SIDE};
    static constexpr std::array<ForwardCamType, 4> forwardCamTypes{
        ForwardCamType::LEFT, ForwardCamType::MIDDLE, ForwardCamType::RIGHT,
        ForwardCamType::RANDOM};

    static std::shared_ptr<const LevelData> getLevelData(int level);
    // Forgets the made levels, so the same number is drawn anew (a lost attempt, a new run).
    static void reset() { _dic.clear(); }
    // Levels made since the program started; it alternates the ball's side.
    static int madeCount() { return setDataNum; }

    // The award kick: a plain shot from straight in front with an empty pitch and no wind,
    // along a curved trail of targets instead of the one in the goal. Marks the run for the
    // trail (GameSession::showBezier) and starts its hits afresh.
    static void setAwardData(LevelData& data);
    // The award kick's level under that number, made and kept like a generated one until the
    // next reset. No mode leads to the award kick yet; this is its way in.
    static std::shared_ptr<const LevelData> makeAwardLevel(int level);

private:
    friend struct AcademyLevelManagerAccess;
    static void setShootData(LevelData& data, int level);
    static void setWall(LevelData& data, int level);

    static inline std::map<int, std::shared_ptr<const LevelData>> _dic;
    static inline int setDataNum = 0;
};

}  // namespace brv
