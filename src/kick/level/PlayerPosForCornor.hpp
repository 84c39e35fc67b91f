#pragma once
// Lays out a corner kick or a kick from near the side line in a career match: picks the corner
// camera, puts the ball on the goal line or the side line of that side, places the teammates
// who wait for the cross in the box and the defenders who mark them, on an 18 x 20 grid of
// ratio positions, with the engine's generator. Such levels never have wind or a wall.

#include <vector>

#include "kick/level/LevelData.hpp"
#include "kick/level/PosGrid.hpp"

namespace brv {

class PlayerPosForCornor {
public:
    static constexpr int CORNOR_RANDOM = 0;
    static constexpr int CORNOR_LEFT = 1;
    static constexpr int CORNOR_RIGHT = 2;
    static constexpr PosGrid::Bounds kBounds{-0.85f, 0.85f, 0.12f, 0.88f, 18, 20};

    PlayerPosForCornor(LevelData& data, int fNum, int eNum, bool isCornor, int cornorCamIndex,
                       int difficulty);

private:
    void setLevelData();
    void setBallPos();
    void setFriends(int friendNum);
    void setEnemeys(int enemeyNum);
    void assignData() const;

    bool isLeft() const { return _levelData.camType == CamType::LEFT_CORNOR; }
    // Columns between a marker and his teammate: closer at higher difficulty.
    int markGap() const;
    bool isFriendFarToDoor(const PosGrid& c) const;
    bool isFriendFarToBall(const PosGrid& c) const;
    bool isFrendFarToOtherPlayers(const PosGrid& c) const;
    bool isEnemeyFarToBall(const PosGrid& c) const;
    bool isEnemeyFarToOtherPlayers(const PosGrid& c) const;
    bool isBlockPass(const PosGrid& c) const;
    bool isFrontEnemey(const PosGrid& c) const;
    bool isForwardEnemey(const PosGrid& c) const;
    bool isBehindEnemey(const PosGrid& c) const;

    std::vector<PosGrid> grids;
    PosGrid bGrid;
    std::vector<PosGrid> friendGrids;  // nearest the ball's corner first: the marked teammate
    std::vector<PosGrid> enemeyGrids;
    int friendNum;
    bool isCornor;
    int cornorCamIndex;
    LevelData& _levelData;
    int _difficulty;
};

}  // namespace brv
