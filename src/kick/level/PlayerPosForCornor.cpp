/*
 * Fills a level for a cross by drawing cells from a grid that is filtered anew for each player.
 * The constructor does all the work, and its order matters: the camera fixes the side, the side
 * fixes the ball and its reference cell, teammates are placed relative to the ball, and defenders
 * relative to both. Only then are the chosen cells' positions written to the caller's level. When
 * no cell passes the filters, that player is left out, so a level may hold fewer players than
 * requested.
 */
#include "kick/level/PlayerPosForCornor.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"

namespace brv {

namespace {
constexpr int kNumW = PlayerPosForCornor::kBounds.numW;
constexpr int kNumH = PlayerPosForCornor::kBounds.numH;
constexpr float kCornerBallX = 0.7f;
constexpr float kCornerBallZ = 0.1f;
// Rows are whole numbers, so at least 2.5 means three rows or more.
constexpr float kFriendRowsApart = kNumH * 0.125f;  // 2.5
constexpr float kFriendApart = kNumW * 0.25f;       // 4.5
constexpr float kFarMarker = kNumH / 2.5f;          // 8
}  // namespace

PlayerPosForCornor::PlayerPosForCornor(LevelData& data, int fNum, int eNum, bool isCornor,
                                       int cornorCamIndex, int difficulty)
    : grids(PosGrid::build(kBounds)),
      friendNum(fNum),
      isCornor(isCornor),
      cornorCamIndex(cornorCamIndex),
      _levelData(data),
      _difficulty(difficulty) {
    setLevelData();
    setBallPos();
    setFriends(fNum);
    setEnemeys(eNum);
    assignData();
}

void PlayerPosForCornor::setLevelData() {
    LevelData& d = _levelData;
    // Drawn even when the index then forces a side, so a fixed corner uses up as many random
    // numbers as a random one.
    d.camType = Random::value() < 0.5f ? CamType::LEFT_CORNOR : CamType::RIGHT_CORNOR;
    if (cornorCamIndex == CORNOR_LEFT) d.camType = CamType::LEFT_CORNOR;
    if (cornorCamIndex == CORNOR_RIGHT) d.camType = CamType::RIGHT_CORNOR;
    d.playerWallNum = 0;
    d.calm();
    if (isCornor) {
        d.ballNoDribble = true;
        d.ballComeTime = 0.0f;
        return;
    }
    switch (Random::range(0, 3)) {
        case 0:
            d.ballNoDribble = true;  // the incoming time stays as the generator drew it
            break;
        case 1:
            d.ballComeTime = 1.0f;
            break;
        default:
            d.ballComeTime = 0.0f;
            break;
    }
}

void PlayerPosForCornor::setBallPos() {
    const float side = isLeft() ? -1.0f : 1.0f;
    if (isCornor) {
        _levelData.ballPos = glm::vec3(side * kCornerBallX, 0.0f, kCornerBallZ);
    } else {
        // x and z are drawn in separate statements, which fixes their order and keeps a seeded run
        // repeatable.
        const float x = side * Random::range(0.55f, 0.72f);
        const float z = Random::range(0.15f, 0.8f);
        _levelData.ballPos = glm::vec3(x, 0.0f, z);
    }
    // This cell depends on the side alone. Later grid distances to the ball are measured from
    // here, not from the ball's drawn position.
    bGrid = grids[static_cast<size_t>(isLeft() ? 0 : kNumW - 1)];
}

void PlayerPosForCornor::setFriends(int num) {
    for (int i = 0; i < num; ++i) {
        auto l = PosGrid::select(grids, [&](const PosGrid& c) {
            return isFriendFarToDoor(c) && isFriendFarToBall(c) && isFrendFarToOtherPlayers(c);
        });
        if (std::optional<PosGrid> cell = PosGrid::pick(l)) friendGrids.push_back(*cell);
    }
    // Must run before the defenders are placed, because isBlockPass() marks the first entry. The
    // stable sort leaves equally distant teammates in placing order, so the result is repeatable.
    std::stable_sort(friendGrids.begin(), friendGrids.end(), [&](auto& a, auto& b) {
        return PosGrid::dis(a, bGrid) < PosGrid::dis(b, bGrid);
    });
}

// Every defender must pass the general distance rules in g. The first four also have a preferred
// role: in the pass to the first teammate, on the ball's side of all teammates, level with or
// nearer the goal than all of them, and beyond them. If no cell suits the role, or from the fifth
// defender on, any cell of g will do.
void PlayerPosForCornor::setEnemeys(int num) {
    for (int n = 1; n <= num; ++n) {
        auto g = PosGrid::select(grids, [&](const PosGrid& c) {
            return isEnemeyFarToBall(c) && isEnemeyFarToOtherPlayers(c);
        });
        std::vector<PosGrid> l;
        if (n == 1)
            l = PosGrid::select(g, [&](auto& c) { return isBlockPass(c); });
        else if (n == 2)
            l = PosGrid::select(g, [&](auto& c) { return isFrontEnemey(c); });
        else if (n == 3)
            l = PosGrid::select(g, [&](auto& c) { return isForwardEnemey(c); });
        else if (n == 4 && friendGrids.size() >= 2)
            l = PosGrid::select(g, [&](auto& c) { return isBehindEnemey(c); });
        if (std::optional<PosGrid> cell = PosGrid::pick(l.empty() ? g : l))
            enemeyGrids.push_back(*cell);
    }
}

void PlayerPosForCornor::assignData() const {
    // Appends, so positions already in the level stay in front.
    for (const PosGrid& f : friendGrids) _levelData.friends.push_back(f.pos);
    for (const PosGrid& e : enemeyGrids) _levelData.enemeys.push_back(e.pos);
}

int PlayerPosForCornor::markGap() const {
    if (_difficulty == 3) return 1;
    return _difficulty == 2 ? 2 : 3;
}

bool PlayerPosForCornor::isFriendFarToDoor(const PosGrid& c) const {
    // Teammates keep to this band of the grid's 0.12 to 0.88 depth; defenders are not bound by it
    // and may stand closer to goal.
    return c.pos.z >= 0.2f && c.pos.z <= 0.8f;
}

bool PlayerPosForCornor::isFriendFarToBall(const PosGrid& c) const {
    const float bx = _levelData.ballPos.x;
    // Goes by the number requested, not the number placed so far. With the ball at x -0.7, a lone
    // teammate gets x from -0.1 to below 0.35, while several get -0.2 to below 0.45.
    const bool single = friendNum == 1;
    if (std::abs(c.pos.x - bx) < (single ? 0.6f : 0.5f)) return false;
    const float k = single ? 0.35f : 0.45f;
    return isLeft() ? (bx < c.pos.x && c.pos.x < k) : (-k < c.pos.x && c.pos.x < bx);
}

bool PlayerPosForCornor::isFrendFarToOtherPlayers(const PosGrid& c) const {
    return std::all_of(friendGrids.begin(), friendGrids.end(), [&](const PosGrid& f) {
        return static_cast<float>(std::abs(c.z - f.z)) >= kFriendRowsApart &&
               PosGrid::dis(c, f) >= kFriendApart && std::abs(c.x - f.x) >= 2;
    });
}

bool PlayerPosForCornor::isEnemeyFarToBall(const PosGrid& c) const {
    if (PosGrid::dis(bGrid, c) < 5.0f) return false;
    // Besides the distance, a defender must stand on the infield side of the ball, never between
    // it and the near edge.
    const float bx = _levelData.ballPos.x;
    return bGrid.pos.x < 0.0f ? c.pos.x > bx : c.pos.x < bx;
}

bool PlayerPosForCornor::isEnemeyFarToOtherPlayers(const PosGrid& c) const {
    const int m = markGap();
    float a = 0.0f;
    for (const PosGrid& f : friendGrids) {
        const float d = PosGrid::dis(c, f);
        // Holds against every teammate, not just the marked one: farther than the marking gap and
        // in another column.
        if (d <= static_cast<float>(m) || c.x == f.x) return false;
        a = std::max(a, d);
    }
    // Here a is the distance to the farthest teammate, and 0 without teammates. At a = 9 a cell 10
    // from the ball's corner is refused, while one 7 from it is kept.
    if (a >= kFarMarker && PosGrid::dis(c, bGrid) > 8.0f) return false;
    return std::none_of(enemeyGrids.begin(), enemeyGrids.end(), [&](const PosGrid& e) {
        return std::abs(c.z - e.z) < 3 || PosGrid::dis(c, e) <= 2.0f || c.x == e.x;
    });
}

bool PlayerPosForCornor::isBlockPass(const PosGrid& c) const {
    if (friendGrids.empty()) return false;
    const PosGrid& t = friendGrids.front();
    const int m = markGap();
    // The column lies on the ball's side of the teammate. For a teammate in column 9, row 10 at
    // difficulty 2, that is column 7 from the left corner or 11 from the right, in rows 8 to 14.
    const int column = bGrid.pos.x > 0.0f ? t.x + m : t.x - m;
    return c.x == column && c.z >= t.z - 2 && c.z <= t.z + 4;
}

bool PlayerPosForCornor::isFrontEnemey(const PosGrid& c) const {
    return std::all_of(friendGrids.begin(), friendGrids.end(), [&](const PosGrid& f) {
        return isLeft() ? c.pos.x < f.pos.x : c.pos.x > f.pos.x;
    });
}

bool PlayerPosForCornor::isForwardEnemey(const PosGrid& c) const {
    // A smaller z is nearer the goal. Without teammates this holds for every cell, so the role
    // then restricts nothing.
    return std::all_of(friendGrids.begin(), friendGrids.end(),
                       [&](const PosGrid& f) { return c.pos.z <= f.pos.z; });
}

bool PlayerPosForCornor::isBehindEnemey(const PosGrid& c) const {
    return std::all_of(friendGrids.begin(), friendGrids.end(), [&](const PosGrid& f) {
        return isLeft() ? c.pos.x >= f.pos.x : c.pos.x <= f.pos.x;
    });
}

}  // namespace brv
