#pragma once
// Lays out an open-play shot of a career match: the ball's cell, then the teammates', then the
// defenders', each picked at random (engine generator) from a 40 x 40 grid of ratio positions
// among the cells that keep the rules of distance, blocking and offside below. Figures that
// find no cell are left out, so a level may hold fewer than asked. The keeper is not laid out.

#include <array>
#include <optional>
#include <vector>

#include "kick/level/LevelData.hpp"
#include "kick/level/PosGrid.hpp"

namespace brv {

class PlayerPosForShoot {
public:
    // Where the ball may lie.
    static constexpr int BALL_DIS_RANDOM = 0;
    static constexpr int BALL_DIS_NEAR = 1;  // without teammates: close to the goal
    static constexpr int BALL_DIS_FAR = 2;
    static constexpr int BALL_DIS_EASY = 3;
    static constexpr int BALL_DIS_GT = 4;  // the extra goal attempt: one row, nobody else

    static constexpr PosGrid::Bounds kBounds{-0.75f, 0.75f, 0.08f, 0.8f, 40, 40};

    // Lays the situation out and appends it to data (ball replaced, figures appended).
    PlayerPosForShoot(int friendNum, int enemeyNum, LevelData& data, int ballPosType,
                      int difficulty, bool easySHot);

    bool isGT() const { return _ballPosType == BALL_DIS_GT; }
    // The candidate cells of the ball for this layout's type and request.
    std::vector<PosGrid> ballCandidates() const;

private:
    void setBallPos();
    void setFriends(int friendNum);
    void setEnemeys(int enemeyNum);
    // Rules that pick a defender's kind of cell act once each, in order A to E.
    using OpenRules = std::array<bool, 5>;
    std::optional<PosGrid> chooseEnemey(int enemeyNum, OpenRules& open) const;
    void assignData(LevelData& data) const;

    bool isFriendFarToDoor(const PosGrid& c) const;
    bool isFriendFarToBall(const PosGrid& c, int i) const;
    bool isFrendFarToOtherPlayers(const PosGrid& c) const;
    bool isEnemeyFarToOtherPlayers(const PosGrid& c) const;
    bool isEnemeyFarToBall(const PosGrid& c) const;
    bool isEasyEnemeyPos(const PosGrid& c) const;
    bool isBlockEnemey(const PosGrid& c) const;
    bool isBlockPass(const PosGrid& c) const;
    bool isAvoidOffside(const PosGrid& c) const;
    bool isAvoidbehind(const PosGrid& c) const;

    std::vector<PosGrid> grids;
    int _friendNum;
    int _ballPosType;
    bool easyShot;
    int _difficulty;
    PosGrid bGrid;
    std::vector<PosGrid> friendGrids;
    std::vector<PosGrid> enemeyGrids;
};

}  // namespace brv
