/*
 * Lays out a shot in its constructor in a fixed order, ball, teammates, defenders, then copies the
 * cells into the level data. Each step filters the whole grid by tests against the cells already
 * chosen and picks among what is left. Defenders go through one more stage: a rule still open in
 * setEnemeys may ask for a special kind of cell, with a plain distance test as the fallback.
 */
#include "kick/level/PlayerPosForShoot.hpp"

#include <algorithm>
#include <cmath>

#include "base/log/Log.hpp"
#include "engine/core/Random.hpp"

namespace brv {

namespace {
constexpr int kNumW = PlayerPosForShoot::kBounds.numW;
constexpr int kNumH = PlayerPosForShoot::kBounds.numH;
constexpr int kFriendToBallRows = kNumH / 5;     // 8
constexpr float kFriendToBall = kNumW / 2.5f;    // 16
constexpr float kFriendToFriend = kNumW / 2.0f;  // 20
constexpr float kEnemeyReach = kNumH / 1.5f;     // 26.67
constexpr int kEnemeyRowsApart = kNumH / 3;      // 13
constexpr float kSecondBlockerChance = 0.3f;

enum Rule { A, B, C, D, E };
}  // namespace

PlayerPosForShoot::PlayerPosForShoot(int friendNum, int enemeyNum, LevelData& data, int ballPosType,
                                     int difficulty, bool easySHot)
    : grids(PosGrid::build(kBounds)),
      _friendNum(friendNum),
      _ballPosType(ballPosType),
      easyShot(easySHot),
      _difficulty(difficulty) {
    setBallPos();
    setFriends(friendNum);
    setEnemeys(enemeyNum);
    assignData(data);
}

std::vector<PosGrid> PlayerPosForShoot::ballCandidates() const {
    auto base = [](const PosGrid& c) {
        return std::abs(c.pos.x) <= 0.7f && c.pos.z > 0.25f && c.pos.z <= 0.7f;
    };
    // The requested number is used, because no teammate has been placed yet when the ball is
    // picked.
    const bool withFriends = _friendNum > 0;
    switch (_ballPosType) {
        case BALL_DIS_RANDOM:
            if (withFriends)
                return PosGrid::select(grids, [&](auto& c) { return base(c) && c.pos.z >= 0.28f; });
            if (_difficulty > 2)
                return PosGrid::select(grids, [&](auto& c) {
                    return base(c) && c.pos.z >= 0.28f && c.pos.z <= 0.57f;
                });
            return PosGrid::select(
                grids, [&](auto& c) { return base(c) && c.pos.z >= 0.27f && c.pos.z <= 0.47f; });
        case BALL_DIS_NEAR:
            return PosGrid::select(grids, [&](auto& c) {
                return base(c) && c.pos.z <= 0.4f && std::abs(c.pos.x) <= 0.5f;
            });
        case BALL_DIS_FAR: {
            const float farthest = withFriends ? 0.7f : 0.6f;
            return PosGrid::select(
                grids, [&](auto& c) { return base(c) && c.pos.z >= 0.5f && c.pos.z <= farthest; });
        }
        case BALL_DIS_EASY:
            return PosGrid::select(grids, [&](auto& c) {
                return base(c) && c.pos.z <= 0.32f && std::abs(c.pos.x) <= 0.35f;
            });
        case BALL_DIS_GT:
            // Row centres lie at 0.089 + 0.018 * row, so only row 6, at 0.197, falls in this band.
            // The base test is not applied, as it starts above 0.25 and would leave nothing.
            return PosGrid::select(grids, [](auto& c) {
                return c.pos.z >= 0.18f && c.pos.z <= 0.21f && std::abs(c.pos.x) <= 0.3f;
            });
        default:
            return PosGrid::select(grids, base);
    }
}

void PlayerPosForShoot::setBallPos() {
    // The smallest candidate set still holds a row of cells.
    bGrid = PosGrid::pick(ballCandidates()).value_or(grids.front());
}

void PlayerPosForShoot::setFriends(int friendNum) {
    if (isGT()) return;
    for (int i = 0; i < friendNum; ++i) {
        auto candidates = PosGrid::select(grids, [&](const PosGrid& c) {
            return isFriendFarToDoor(c) && isFriendFarToBall(c, i) && isFrendFarToOtherPlayers(c);
        });
        std::optional<PosGrid> cell = PosGrid::pick(candidates);
        if (!cell) {
            log::warn("no friend pos");
            continue;
        }
        friendGrids.push_back(*cell);
    }
}

void PlayerPosForShoot::setEnemeys(int enemeyNum) {
    if (isGT()) return;
    OpenRules open{true, true, true, true, true};
    for (int n = 0; n < enemeyNum; ++n)
        if (std::optional<PosGrid> cell = chooseEnemey(enemeyNum, open))
            enemeyGrids.push_back(*cell);
}

// Each defender uses at most one rule, and that rule is closed even when it finds no cell, in
// which case the distance test alone decides. With one teammate and four defenders, each finding a
// cell, the first takes A, the second C, the third D and the last none; B is passed over because a
// defender already stands.
std::optional<PosGrid> PlayerPosForShoot::chooseEnemey(int enemeyNum, OpenRules& open) const {
    const auto g =
        PosGrid::select(grids, [&](const PosGrid& c) { return isEnemeyFarToOtherPlayers(c); });
    const auto farToBall = [&](const PosGrid& c) { return isEnemeyFarToBall(c); };
    if (easyShot) {
        auto l = PosGrid::select(g, [&](const PosGrid& c) { return isEasyEnemeyPos(c); });
        return PosGrid::pick(l.empty() ? PosGrid::select(g, farToBall) : l);
    }
    const int friends = static_cast<int>(friendGrids.size());
    const int enemeys = static_cast<int>(enemeyGrids.size());
    std::vector<PosGrid> l;
    if (open[A] && friends >= 1) {
        open[A] = false;
        l = PosGrid::select(g, [&](auto& c) { return isAvoidOffside(c) && farToBall(c); });
    } else if (open[B] && enemeys == 0) {
        open[B] = false;  // the first defender stands anywhere near the ball
    } else if (open[C] && (friends + 1 < enemeyNum ||
                           (enemeys <= 1 && Random::value() < kSecondBlockerChance))) {
        open[C] = false;
        // The farToBall test is left out here: a cell 6 rows straight ahead of the ball counts as
        // a block, but farToBall wants more than 6.
        l = PosGrid::select(g, [&](auto& c) { return isBlockEnemey(c); });
    } else if (open[D] && friends >= 1 && friends + 2 < enemeyNum) {
        open[D] = false;
        l = PosGrid::select(g, [&](auto& c) { return isBlockPass(c) && farToBall(c); });
    } else if (open[E] && friends >= enemeyNum) {
        open[E] = false;
        l = PosGrid::select(g, [&](auto& c) { return isAvoidbehind(c) && farToBall(c); });
    }
    if (l.empty()) l = PosGrid::select(g, farToBall);
    return PosGrid::pick(l);
}

void PlayerPosForShoot::assignData(LevelData& data) const {
    data.ballPos = bGrid.pos;
    for (const PosGrid& f : friendGrids) data.friends.push_back(f.pos);
    for (const PosGrid& e : enemeyGrids) data.enemeys.push_back(e.pos);
}

bool PlayerPosForShoot::isFriendFarToDoor(const PosGrid& c) const {
    return c.pos.z > 0.2f && c.pos.z <= 0.55f && std::abs(c.pos.x) <= 0.7f;
}

// i counts requests while friendGrids counts successes: when the first request finds no cell, the
// second is still kept from standing farther out than the ball, but no longer has to be close to
// the goal.
bool PlayerPosForShoot::isFriendFarToBall(const PosGrid& c, int i) const {
    // With two teammates the first one stands no farther out than the ball.
    if (_friendNum > 1 && friendGrids.empty() && c.z > bGrid.z) return false;
    // A far ball is passed to someone close to the goal.
    if (i == 0 && _friendNum >= 1 && bGrid.pos.z > 0.5f && c.pos.z > 0.35f) return false;
    return c.z - bGrid.z < kFriendToBallRows && PosGrid::dis(c, bGrid) >= kFriendToBall;
}

bool PlayerPosForShoot::isFrendFarToOtherPlayers(const PosGrid& c) const {
    return std::all_of(friendGrids.begin(), friendGrids.end(),
                       [&](const PosGrid& f) { return PosGrid::dis(c, f) >= kFriendToFriend; });
}

bool PlayerPosForShoot::isEnemeyFarToOtherPlayers(const PosGrid& c) const {
    float a = PosGrid::dis(c, bGrid);
    if (a <= 5.0f) return false;
    for (const PosGrid& f : friendGrids) {
        const float d = PosGrid::dis(f, c);
        if (d <= 8.0f) return false;
        a = std::min(a, d);
    }
    if (a > kEnemeyReach) return false;  // a defender marks the ball or a teammate
    for (const PosGrid& e : enemeyGrids) {
        if (PosGrid::dis(c, e) <= 5.0f || c.z == e.z) return false;
        // Defenders within 9 columns of each other must be at least 13 rows apart: with one at
        // column 20, row 10, column 28 is open only from row 23 on, while column 30 is open at row
        // 11.
        if (std::abs(c.x - e.x) <= 9 && std::abs(c.z - e.z) < kEnemeyRowsApart) return false;
        // At most one defender level with or behind the ball.
        if (e.z >= bGrid.z && c.z >= bGrid.z) return false;
    }
    return true;
}

bool PlayerPosForShoot::isEnemeyFarToBall(const PosGrid& c) const {
    const float d = PosGrid::dis(bGrid, c);
    // A ratio of 0.2 is 11 whole rows of 0.018, the farthest a defender may stand behind the ball.
    // An easy shot widens the gap to more than 8 cells and at least 5 columns.
    if (!(d > 6.0f && c.pos.z - bGrid.pos.z <= 0.2f)) return false;
    return !easyShot || (d > 8.0f && std::abs(bGrid.x - c.x) >= 5);
}

bool PlayerPosForShoot::isEasyEnemeyPos(const PosGrid& c) const {
    if (!(c.z - bGrid.z <= 10 && std::abs(bGrid.x - c.x) >= 5 && PosGrid::dis(bGrid, c) < 25.0f))
        return false;
    const float bx = bGrid.pos.x;
    // For a ball right of the middle, cells level with it or ahead pass only farther to the right,
    // which leaves the inner side open; cells behind the ball pass on either side.
    const bool outerSide = (bx > 0.0f && c.pos.x > bx) || (bx < 0.0f && c.pos.x < bx);
    return c.pos.z > bGrid.pos.z || outerSide;
}

bool PlayerPosForShoot::isBlockEnemey(const PosGrid& c) const {
    // Positive toward the goal. At 4 rows ahead the 3 columns allowed give a distance of at most
    // 5, which isEnemeyFarToOtherPlayers refuses, so the nearest block left is 5 rows ahead and a
    // column aside.
    const int ahead = bGrid.z - c.z;
    return ahead >= 4 && ahead <= 9 && std::abs(c.x - bGrid.x) <= 3;
}

bool PlayerPosForShoot::isBlockPass(const PosGrid& c) const {
    return std::any_of(friendGrids.begin(), friendGrids.end(), [&](const PosGrid& f) {
        // The midpoint may fall between cells, so it is kept as a fraction and measured with hypot
        // instead of PosGrid::dis: columns 10 and 31 give 20.5.
        const float mx = (static_cast<float>(f.x) + static_cast<float>(bGrid.x)) * 0.5f;
        const float mz = (static_cast<float>(f.z) + static_cast<float>(bGrid.z)) * 0.5f;
        return std::hypot(static_cast<float>(c.x) - mx, static_cast<float>(c.z) - mz) <= 2.0f;
    });
}

bool PlayerPosForShoot::isAvoidOffside(const PosGrid& c) const {
    return std::all_of(friendGrids.begin(), friendGrids.end(),
                       [&](const PosGrid& f) { return c.z <= f.z; });
}

// Needs a teammate, since deepest starts at row 0; rule E only asks when there are at least as
// many teammates as defenders requested. With teammates in rows 10 and 25 this allows rows up to
// 25, where isAvoidOffside stops at 10.
bool PlayerPosForShoot::isAvoidbehind(const PosGrid& c) const {
    int deepest = 0;
    for (const PosGrid& f : friendGrids) deepest = std::max(deepest, f.z);
    return c.z <= deepest;
}

}  // namespace brv
