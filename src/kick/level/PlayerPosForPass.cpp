/*
 * Builds a whole pass layout inside the constructor: ball first, then teammates, then defenders.
 * Each step filters the grid with tests that measure against what the earlier steps stored in
 * bGrid, friendGrids and enemeyGrids, so the order can't be changed. Teammates are sorted before
 * any defender is placed, because the defender tests take the front one as the pass target.
 * Distances count cells, while zones and angles work on ratio positions.
 */
#include "kick/level/PlayerPosForPass.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "base/math/Rounding.hpp"
#include "engine/core/Random.hpp"

namespace brv {

namespace {
constexpr int kNumW = PlayerPosForPass::kBounds.numW;
constexpr int kNumH = PlayerPosForPass::kBounds.numH;
constexpr float kBallRows = 0.15f;
constexpr float kFriendNear = kNumH * 0.3f;   // 6.6
constexpr float kFriendFar = kNumH * 0.9f;    // 19.8
constexpr float kEnemeyReach = kNumW / 3.0f;  // 6.67
constexpr float kNearBallMaxAngle = 80.0f;    // degrees

float ballRowStart(int difficulty) { return difficulty == 1 || difficulty == 2 ? 0.6f : 0.65f; }

struct Zone {
    float lo, hi;
};
Zone friendZone(int difficulty) {
    switch (difficulty) {
        case 1:
            return {0.42f, 0.5f};
        case 2:
            return {0.32f, 0.45f};
        case 3:
            return {0.2f, 0.34f};
        default:
            return {0.3f, 0.6f};
    }
}

// The fraction of the way from the target back to the ball at which the lane is blocked.
float laneFraction(int difficulty) {
    switch (difficulty) {
        case 1:
            return Random::range(0.5f, 0.6f);
        case 2:
            return Random::range(0.4f, 0.5f);
        case 3:
            return Random::range(0.3f, 0.4f);
        default:
            return 0.5f;
    }
}

float degreesBetween(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    // A zero vector has no direction and would divide by zero. The clamp below keeps rounding from
    // pushing the cosine past 1, where acos gives NaN.
    if (la == 0.0f || lb == 0.0f) return 0.0f;
    const float cosine = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}
}  // namespace

PlayerPosForPass::PlayerPosForPass(int friendNum, int enemeyNum, LevelData& data, int difficulty)
    : grids(PosGrid::build(kBounds)), _difficulty(difficulty), _randomor(Randomor::randomSeed()) {
    setBallPos();
    // A virtual call made during construction runs this class's setFriends, even when the object
    // being built is of a derived class.
    setFriends(data, friendNum);
    setEnemeys(enemeyNum);
    assignData(data);
}

std::optional<PosGrid> PlayerPosForPass::pick(const std::vector<PosGrid>& cells) {
    // Range is called before the empty test, so each pick makes one call on the sequence whether
    // or not it yields a cell; returning early could shift the picks that follow.
    const int index = _randomor.Range(0, static_cast<int>(cells.size()));
    if (cells.empty()) return std::nullopt;
    return cells[static_cast<size_t>(index)];
}

void PlayerPosForPass::setBallPos() {
    const float bz = ballRowStart(_difficulty);
    // At difficulty 1 or 2 the ball starts 0.05 nearer the goal and the teammates' zone moves with
    // it: at difficulty 1, 0.42 to 0.5 becomes 0.37 to 0.45.
    offsetZ = 0.65f - bz;
    auto candidates = PosGrid::select(grids, [&](const PosGrid& c) {
        return c.pos.z >= bz && c.pos.z <= bz + kBallRows && std::abs(c.pos.x) <= 0.6f;
    });
    bGrid = pick(candidates).value_or(grids.back());
}

void PlayerPosForPass::setFriends(LevelData& /*data*/, int friendNum) {
    for (int i = 0; i < friendNum; ++i) {
        auto l = PosGrid::select(grids, [&](const PosGrid& c) {
            const bool xFits = friendNum != 1 || std::abs(c.pos.x) <= 0.6f;
            return isFriendInZone(c) && isFriendFarToBallSimple(c) && isFrendFarToOtherPlayers(c) &&
                   xFits;
        });
        // Outside the zone a teammate still keeps off the cells already taken.
        if (l.empty())
            l = PosGrid::select(
                grids, [&](const PosGrid& c) { return isFriendFarToBallSimple(c) && !isTaken(c); });
        if (std::optional<PosGrid> cell = pick(l)) friendGrids.push_back(*cell);
    }
    std::stable_sort(friendGrids.begin(), friendGrids.end(), [&](auto& a, auto& b) {
        return PosGrid::dis(a, bGrid) > PosGrid::dis(b, bGrid);
    });
}

void PlayerPosForPass::setEnemeys(int enemeyNum) {
    for (int n = 1; n <= enemeyNum; ++n) {
        // Rebuilt for each defender, since the ones already placed narrow it. The first prefers a
        // cell near the ball, the second and third the lane, the fourth the open side; later ones,
        // and those whose preference finds nothing, take any cell of g.
        auto g = PosGrid::select(grids, [&](const PosGrid& c) {
            return isEnemeyFarToBall(c) && isEnemeyFarToOtherPlayers(c);
        });
        std::vector<PosGrid> l;
        if (n == 1)
            l = PosGrid::select(g, [&](auto& c) { return isStandNearBall(c); });
        else if (n <= 3)
            l = PosGrid::select(g, [&](auto& c) { return isBlockPass(c); });
        else if (n == 4)
            l = PosGrid::select(g, [&](auto& c) { return isStandLeftOrRight(c); });
        if (std::optional<PosGrid> cell = pick(l.empty() ? g : l)) enemeyGrids.push_back(*cell);
    }
}

void PlayerPosForPass::assignData(LevelData& data) const {
    data.ballPos = bGrid.pos;
    for (const PosGrid& f : friendGrids) data.friends.push_back(f.pos);
    for (const PosGrid& e : enemeyGrids) data.enemeys.push_back(e.pos);
}

const PosGrid& PlayerPosForPass::lerp(const PosGrid& p1, const PosGrid& p2, float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    // Rows 4 and 17 at v 0.5 give 10.5, which rounds to row 10. The clamp on v keeps both results
    // between the two cells, so the index stays inside the grid.
    const int row = roundHalfEven(static_cast<float>(p1.z) + v * static_cast<float>(p2.z - p1.z));
    const int col = roundHalfEven(static_cast<float>(p1.x) + v * static_cast<float>(p2.x - p1.x));
    return grids[static_cast<size_t>(col) + static_cast<size_t>(kNumW) * static_cast<size_t>(row)];
}

bool PlayerPosForPass::isFriendInZone(const PosGrid& c) const {
    const Zone zone = friendZone(_difficulty);
    return c.pos.z >= zone.lo - offsetZ && c.pos.z <= zone.hi - offsetZ;
}

bool PlayerPosForPass::isFriendFarToBallSimple(const PosGrid& c) const {
    if (c.z > bGrid.z) return false;
    // The first teammate waits in the other half from the ball.
    if (friendGrids.empty() &&
        ((c.pos.x > 0.0f && bGrid.pos.x > 0.0f) || (c.pos.x < 0.0f && bGrid.pos.x < 0.0f)))
        return false;
    const float d = PosGrid::dis(c, bGrid);
    return d >= kFriendNear && d <= kFriendFar;
}

bool PlayerPosForPass::isFrendFarToOtherPlayers(const PosGrid& c) const {
    return std::all_of(friendGrids.begin(), friendGrids.end(),
                       [&](const PosGrid& f) { return PosGrid::dis(c, f) > 8.0f; });
}

bool PlayerPosForPass::isTaken(const PosGrid& c) const {
    return std::any_of(friendGrids.begin(), friendGrids.end(),
                       [&](const PosGrid& f) { return f.index == c.index; });
}

bool PlayerPosForPass::isEnemeyFarToBall(const PosGrid& c) const {
    return c.z < bGrid.z + 3 && PosGrid::dis(c, bGrid) >= 5.0f;
}

bool PlayerPosForPass::isEnemeyFarToOtherPlayers(const PosGrid& c) const {
    // Ends up as the distance to the nearest of ball and teammates. A cell 9 from the ball and 5.5
    // from a teammate is within the reach of 6.67, while one 7 from both is refused.
    float a = PosGrid::dis(c, bGrid);
    const float keepOff = _difficulty == 1 ? 5.0f : 4.0f;
    for (const PosGrid& f : friendGrids) {
        const float d = PosGrid::dis(c, f);
        if (d <= keepOff) return false;
        a = std::min(a, d);
    }
    if (a > kEnemeyReach) return false;  // a defender stays near the ball or a teammate
    return std::none_of(enemeyGrids.begin(), enemeyGrids.end(),
                        [&](const PosGrid& e) { return PosGrid::dis(c, e) <= 3.0f; });
}

bool PlayerPosForPass::isStandNearBall(const PosGrid& c) const {
    if (friendGrids.empty()) return false;
    const PosGrid& t = friendGrids.front();
    // Measured in ratio units, where a column is 0.085 wide and a row about 0.03 deep, so a cell
    // one column aside and one row ahead of the ball already lies about 71 degrees off straight
    // ahead.
    const float angle = degreesBetween(t.pos - bGrid.pos, c.pos - bGrid.pos);
    const float least = _difficulty == 1 ? 20.0f : 0.0f;
    return angle >= least && angle <= kNearBallMaxAngle && PosGrid::dis(c, bGrid) <= 6.0f;
}

bool PlayerPosForPass::isBlockPass(const PosGrid& c) const {
    if (friendGrids.empty()) return false;
    const PosGrid& t = friendGrids.front();
    const PosGrid& lane = lerp(t, bGrid, laneFraction(_difficulty));
    return PosGrid::dis(c, lane) <= 4.0f && t.z < c.z;
}

// Fills the side of the ball that has no defender yet, trying the left first: with the ball in
// column 10 and defenders in 12 and 14, columns below 10 qualify. A defender in the ball's own
// column counts for neither side. With both sides held, the half opposite the first defender is
// used.
bool PlayerPosForPass::isStandLeftOrRight(const PosGrid& c) const {
    if (enemeyGrids.empty()) return c.x < bGrid.x;
    auto left = std::find_if(enemeyGrids.begin(), enemeyGrids.end(),
                             [&](auto& e) { return e.x < bGrid.x; });
    auto right = std::find_if(enemeyGrids.begin(), enemeyGrids.end(),
                              [&](auto& e) { return e.x > bGrid.x; });
    if (left == enemeyGrids.end()) return c.x < bGrid.x;
    if (right == enemeyGrids.end()) return c.x > bGrid.x;
    return enemeyGrids.front().pos.x <= 0.0f ? c.pos.x > 0.0f : c.pos.x <= 0.0f;
}

}  // namespace brv
