/*
 * Tests a fan of directions around a figure's facing, keeps those whose run stays in view and
 * clear of the targets, and sorts them by how close they lie to the way to the goal. find stores
 * its arguments in members that the other steps read, so it has to be the entry point. The
 * transform is kept as a bare pointer and must stay alive while the search runs. The result is
 * never empty.
 */
#include "kick/ai/dribble/DribbleDirFinder.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/log/Log.hpp"
#include "base/math/VectorMath.hpp"
#include "engine/core/Transform.hpp"
#include "kick/referee/CheckIsGameOver.hpp"

namespace brv {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kUpPitch{0.0f, 0.0f, 1.0f};
// A direction folds forward when it points back up the pitch by more than rounding: one square
// across (a fan's edge, a figure facing the touch line) keeps its side.
constexpr float kBackward = -1e-5f;

// The whole vector is negated, not just z, so the side changes too: (0.6, 0, -0.8) becomes (-0.6,
// 0, 0.8).
glm::vec3 foldForward(glm::vec3 v) { return v.z < kBackward ? -v : v; }

using math::flat;

}  // namespace

bool DribbleDirFinder::outOfView(glm::vec3 p) {
    // Without a referee instance every point counts as in view.
    return CheckIsGameOver::instance && CheckIsGameOver::instance->isBallOutOfCamera(p);
}

std::vector<glm::vec3> DribbleDirFinder::find(const Transform& myTrans, glm::vec3 doorPos,
                                              std::vector<Handle<GameObject>> targets, float rayDis,
                                              float maxHalfDegree) {
    _myTrans = &myTrans;
    _doorPos = doorPos;
    _targets = std::move(targets);
    _rayDis = rayDis;
    _maxHalfDegree = maxHalfDegree;
    toDoorDir = math::normalizedOrZero(flat(doorPos - myTrans.position()));
    std::vector<glm::vec3> best = getBestDirs();
    if (!best.empty()) return best;
    const glm::vec3 facing = forwardFolded();
    const glm::vec3 end = myTrans.position() + facing * (_rayDis + kEndMargin);
    // Nothing was free, so the targets are ignored here and only the view decides between the two
    // fallbacks.
    return {outOfView(end) ? kUpPitch : facing};
}

void DribbleDirFinder::buildFan() {
    // Plain (not shortest-way) blending of the two edge rotations passes through the facing,
    // so a fan wider than a half turn still opens around the front.
    const glm::quat facing = _myTrans->rotation();
    const glm::quat a = math::angleAxisDegrees(_maxHalfDegree, kUp) * facing;
    const glm::quat b = math::angleAxisDegrees(-_maxHalfDegree, kUp) * facing;
    allDirs.clear();
    for (int i = 0; i < kDirCount; ++i) {
        const float t = float(i) / float(kDirCount - 1);
        // Index 0 is the edge at +_maxHalfDegree and the last index the opposite one. A blend of
        // two rotations is shorter than unit length in between, hence the normalize.
        const glm::quat q = glm::normalize(a * (1.0f - t) + b * t);
        allDirs.push_back(math::normalizedOrZero(foldForward(q * kUpPitch)));
    }
}

std::vector<glm::vec3> DribbleDirFinder::getBestDirs() {
    buildFan();
    std::vector<glm::vec3> free;
    for (const glm::vec3& d : allDirs)
        if (checkDirEnable(d)) free.push_back(d);
    sortBestDir(free);
    log::info("dribble directions free: {} of {}", free.size(), allDirs.size());
    return free;
}

bool DribbleDirFinder::checkDirEnable(glm::vec3 dir) const {
    // The tested point lies kEndMargin beyond the run's real end, so a run finishing right at the
    // edge of the view is refused.
    const glm::vec3 end =
        _myTrans->position() + math::normalizedOrZero(dir) * (_rayDis + kEndMargin);
    if (outOfView(end)) return false;
    for (const auto& t : _targets)
        if (const GameObject* target = t.get(); target && blocks(dir, end, *target)) return false;
    return true;
}

bool DribbleDirFinder::blocks(glm::vec3 dir, glm::vec3 end, const GameObject& target) const {
    const glm::vec3 me = _myTrans->position();
    const glm::vec3 v = getTargetPredictPos(target);
    // Degenerate vectors make the angle 0, inside every limit.
    const float a = math::angleDegrees(dir, flat(v - me));
    // The first of three tests, any of which blocks: near and roughly on the way, inside a box up
    // the pitch, or close to the run's end. The last catches a figure outside both zones who
    // stands where the run would finish.
    if (a < kNearAngle && glm::distance(v, me) <= kNearDis) return true;
    const float ahead = v.z - me.z;
    if (ahead > 0.0f && ahead < kAheadDepth && std::abs(v.x - me.x) < kAheadSide && a < kAheadAngle)
        return true;
    return glm::distance(end, v) < kEndClear;
}

void DribbleDirFinder::sortBestDir(std::vector<glm::vec3>& dirs) const {
    // The reference is the goal direction shifted by kFacingShare toward his facing, so of two
    // ways equally far from the goal's the one needing less turning comes first.
    glm::vec3 r = toDoorDir + (forwardFolded() - toDoorDir) * kFacingShare;
    r.y = 0.0f;
    // Being stable, the sort keeps the fan's order for equal angles.
    std::stable_sort(dirs.begin(), dirs.end(), [r](glm::vec3 x, glm::vec3 y) {
        return math::angleDegrees(x, r) < math::angleDegrees(y, r);
    });
}

glm::vec3 DribbleDirFinder::getTargetPredictPos(const GameObject& target) const {
    return target.transform().position();
}

glm::vec3 DribbleDirFinder::forwardFolded() const {
    // Folded like the fan, so that for a figure looking back the sort and the fallback still work
    // with a direction up the pitch.
    return foldForward(math::normalizedOrZero(flat(_myTrans->forward())));
}

}  // namespace brv
