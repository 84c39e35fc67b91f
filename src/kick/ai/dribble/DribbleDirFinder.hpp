#pragma once
// Where a teammate with the ball can run with it: a fan of test directions around his facing,
// without those another figure blocks or that lead out of the camera's field, the rest ordered
// by how near they come to the way to the goal. Made for one query.
//
// The fan spans maxHalfDegree to either side of the facing in kDirCount even steps; a
// direction pointing back up the pitch (negative z) is folded forward, so the fan never sends
// him away from the goal end. A direction is blocked by a figure
//   - within kNearDis of him and less than kNearAngle off it,
//   - standing ahead of him (up to kAheadDepth further in z, less than kAheadSide across) and
//     less than kAheadAngle off it,
//   - or standing within kEndClear of the test point rayDis + kEndMargin along it.
// The order follows a reference direction between the goal and his facing (kFacingShare of
// the way to the facing), so he prefers the goal but does not turn on the spot.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace brv {

class Transform;

class DribbleDirFinder {
public:
    static constexpr int kDirCount = 26;
    static constexpr float kEndMargin = 0.5f;   // m past rayDis for the end test point
    static constexpr float kNearDis = 5.0f;     // m
    static constexpr float kNearAngle = 30.0f;  // degrees
    static constexpr float kAheadDepth = 8.0f;  // m in z
    static constexpr float kAheadSide = 3.0f;   // m in x
    static constexpr float kAheadAngle = 60.0f;
    static constexpr float kEndClear = 1.5f;     // m around the end test point
    static constexpr float kFacingShare = 0.3f;  // of the way from the goal to the facing

    float _rayDis = 10.0f;  // m, length of a test direction
    glm::vec3 _doorPos{0.0f};
    const Transform* _myTrans = nullptr;
    std::vector<Handle<GameObject>> _targets;
    float _maxHalfDegree = 160.0f;
    std::vector<glm::vec3> allDirs;  // the fan of the last query
    glm::vec3 toDoorDir{0.0f};       // horizontal unit vector from him to the goal

    // The free directions, best first; never empty. When every direction is blocked it is his
    // facing folded forward, or straight up the pitch (+z) when that facing leaves the view.
    std::vector<glm::vec3> find(const Transform& myTrans, glm::vec3 doorPos,
                                std::vector<Handle<GameObject>> targets, float rayDis,
                                float maxHalfDegree);

    // Whether a point lies outside the active camera's field; false without a referee.
    static bool outOfView(glm::vec3 p);

    std::vector<glm::vec3> getBestDirs();
    bool checkDirEnable(glm::vec3 dir) const;
    void sortBestDir(std::vector<glm::vec3>& dirs) const;
    // Where a figure counts as standing for the tests: where it stands now.
    glm::vec3 getTargetPredictPos(const GameObject& target) const;

private:
    void buildFan();
    glm::vec3 forwardFolded() const;
    bool blocks(glm::vec3 dir, glm::vec3 end, const GameObject& target) const;
};

}  // namespace brv
