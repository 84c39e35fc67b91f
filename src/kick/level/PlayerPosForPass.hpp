#pragma once
// Lays out a pass situation of a career match: the ball far from the goal, teammates nearer the
// goal to pass to, defenders marking the ball or standing in the lane to the farthest teammate.
// Cells of a 20 x 22 grid are picked by a seeded sequence started from the game state, so the
// same state gives the same ball and teammates; the lane test also draws from the engine's
// generator. Figures that find no cell are left out.

#include <vector>

#include "base/random/Randomor.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/level/PosGrid.hpp"

namespace brv {

class PlayerPosForPass {
public:
    static constexpr PosGrid::Bounds kBounds{-0.85f, 0.85f, 0.15f, 0.8f, 20, 22};

    PlayerPosForPass(int friendNum, int enemeyNum, LevelData& data, int difficulty);
    virtual ~PlayerPosForPass() = default;

    // The cell on the way from p1 to p2 at the fraction v (clamped to 0..1), rounded to even.
    const PosGrid& lerp(const PosGrid& p1, const PosGrid& p2, float v) const;

    // Every cell of the grid in grid order, and the cells picked for ball and figures.
    const std::vector<PosGrid>& cells() const { return grids; }
    const PosGrid& ballCell() const { return bGrid; }
    const std::vector<PosGrid>& friendCells() const { return friendGrids; }
    const std::vector<PosGrid>& enemeyCells() const { return enemeyGrids; }

protected:
    virtual void setFriends(LevelData& data, int friendNum);

private:
    void setBallPos();
    void setEnemeys(int enemeyNum);
    void assignData(LevelData& data) const;
    std::optional<PosGrid> pick(const std::vector<PosGrid>& cells);

    bool isFriendInZone(const PosGrid& c) const;
    bool isFriendFarToBallSimple(const PosGrid& c) const;
    bool isFrendFarToOtherPlayers(const PosGrid& c) const;
    bool isEnemeyFarToBall(const PosGrid& c) const;
    bool isEnemeyFarToOtherPlayers(const PosGrid& c) const;
    bool isStandNearBall(const PosGrid& c) const;
    bool isBlockPass(const PosGrid& c) const;
    bool isStandLeftOrRight(const PosGrid& c) const;
    bool isTaken(const PosGrid& c) const;

    std::vector<PosGrid> grids;
    int _difficulty;
    Randomor _randomor;
    PosGrid bGrid;
    std::vector<PosGrid> friendGrids;  // farthest from the ball first: the pass target leads
    std::vector<PosGrid> enemeyGrids;
    float offsetZ = 0.0f;  // shifts the teammates' zone toward the goal
};

}  // namespace brv
