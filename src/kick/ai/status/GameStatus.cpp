/*
 * Ranks both sides and pairs defenders with teammates on a repeating routine, then answers queries
 * from the stored result. start copies the session's lists; from then on each tick sorts teamMates
 * and enemeys in place and rebuilds _assignDic from them. The order queries return positions in
 * those lists and the follow queries scan _assignDic, so an answer can be about one tick old.
 * teamMatesAndBall is not sorted.
 */
#include "kick/ai/status/GameStatus.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numeric>

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/status/AssignData.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"

namespace brv {

namespace {

using Figures = std::vector<Handle<GameObject>>;

float squaredDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// An empty handle counts as standing at the origin, so a missing figure still gets a usable key.
glm::vec3 placeOf(const Handle<GameObject>& o) {
    return o ? o->transform().position() : glm::vec3(0.0f);
}

// Stable, by a key computed once per entry. A key that is not a number compares false both
// ways and so counts as equal: entries keep their relative order.
template <class Key>
void stableSortBy(Figures& list, Key key) {
    std::vector<float> keys;
    keys.reserve(list.size());
    for (const auto& f : list) keys.push_back(key(f));
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    Figures sorted;
    sorted.reserve(list.size());
    for (size_t i : order) sorted.push_back(list[i]);
    list = std::move(sorted);
}

int indexIn(const Figures& list, const GameObject* target) {
    // An empty handle in the list also yields null, so a null target has to be turned away here or
    // it would match that entry.
    if (!target) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == target) return static_cast<int>(i);
    return -1;
}

}  // namespace

void GameStatus::start() {
    if (GameSession::isReplay) {
        setEnabled(false);
        return;
    }
    if (!ball) ball = KickSceneObjects::ball();
    if (GameObject* b = ball.get()) ballRig = b->getComponent<Rigidbody>();
    if (GameSession* session = GameSession::instance) {
        teamMates = session->teamMates;
        teamMatesAndBall = session->teamMates;
        enemeys = session->enemeys;
    }
    teamMatesAndBall.push_back(ball);
    startRoutine(tick());
}

void GameStatus::onDestroy() {
    // Another coordinator may have taken instance in its own awake; only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}

Routine GameStatus::tick() {
    for (;;) {
        // The wait comes first, so for one tick after start the routine leaves the lists in the
        // session's order and the pairing empty.
        co_await seconds(kTick);
        sortAndAssign();
    }
}

void GameStatus::sortAndAssign() {
    // Both sorts come before assign, which walks the lists in their new order when it breaks ties
    // and hands out leftover defenders.
    sortTeamMates();
    sortEnemeys();
    assign();
}

void GameStatus::sortTeamMates() {
    const glm::vec3 at = placeOf(ball);
    stableSortBy(teamMates,
                 [at](const Handle<GameObject>& f) { return squaredDistance(placeOf(f), at); });
}

void GameStatus::sortEnemeys() {
    stableSortBy(enemeys, [this](const Handle<GameObject>& f) { return getForecastDis(f.get()); });
}

float GameStatus::getForecastDis(const GameObject* target) const {
    const glm::vec3 b = placeOf(ball);
    const glm::vec3 p = target ? target->transform().position() : glm::vec3(0.0f);
    glm::vec3 v = ballRig ? ballRig->velocity() : glm::vec3(0.0f);
    v.y = 0.0f;
    // Speed times t is the figure's own distance, so the speed cancels out and only the ball's
    // direction counts. With the ball at the origin rolling along +z, a figure at (0, 0, 10) gets
    // 0, one at (10, 0, 0) gets 200 and one at (0, 0, -10) gets 400.
    const float t = glm::distance(p, b) / glm::length(v);
    return squaredDistance(b + v * t, p);
}

void GameStatus::assign() {
    _assignDic.clear();
    if (enemeys.size() == 1) {
        follow(enemeys.front(), ball);
        return;
    }
    std::vector<AssignData> pairs;
    pairs.reserve(teamMates.size() * enemeys.size());
    for (const auto& mate : teamMates)
        for (const auto& enemey : enemeys)
            pairs.push_back({mate, enemey, squaredDistance(placeOf(mate), placeOf(enemey))});
    // disSqrt holds a squared distance, which sorts the same way as the distance itself.
    std::stable_sort(pairs.begin(), pairs.end(), [](const AssignData& a, const AssignData& b) {
        return a.disSqrt < b.disSqrt;
    });
    const size_t wanted = std::min(teamMates.size(), enemeys.size());
    for (const AssignData& pair : pairs) {
        if (_assignDic.size() >= wanted) break;
        if (hasTarget(pair.enemey.get()) || getFollowdNum(pair.friendObj.get()) > 0) continue;
        follow(pair.enemey, pair.friendObj);
    }
    // Without teammates the indexing and the modulo below would have nothing to work on.
    if (teamMates.empty()) return;
    size_t k = 0;
    // k moves on for each leftover defender, even one that gets no target. With 2 teammates and 5
    // defenders, the first pass pairs 2; the next two bring both teammates to 2 followers, and the
    // fifth stays without a target.
    for (const auto& enemey : enemeys) {
        if (hasTarget(enemey.get())) continue;
        if (getFollowdNum(teamMates[k].get()) <= 1) follow(enemey, teamMates[k]);
        k = (k + 1) % teamMates.size();
    }
}

void GameStatus::follow(const Handle<GameObject>& enemey, const Handle<GameObject>& target) {
    _assignDic.push_back({enemey, target});
}

bool GameStatus::hasTarget(const GameObject* enemey) const {
    return std::any_of(_assignDic.begin(), _assignDic.end(),
                       [enemey](const Follow& f) { return f.enemey.get() == enemey; });
}

int GameStatus::getNearBallFriendOrder(const GameObject* target) const {
    return indexIn(teamMates, target);
}

int GameStatus::getNearBallEnemeyOrder(const GameObject* target) const {
    return indexIn(enemeys, target);
}

GameObject* GameStatus::getFollowTarget(const GameObject* enemey) const {
    for (const Follow& f : _assignDic)
        if (f.enemey.get() == enemey) return f.target.get();
    return nullptr;
}

int GameStatus::getFollowdNum(const GameObject* friendObj) const {
    return static_cast<int>(
        std::count_if(_assignDic.begin(), _assignDic.end(),
                      [friendObj](const Follow& f) { return f.target.get() == friendObj; }));
}

}  // namespace brv
