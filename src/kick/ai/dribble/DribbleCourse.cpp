/*
 * Turns random draws and the camera's view into the nodes of a run and the defenders' places along
 * it. defenderNodes picks the node numbers, path takes that list because the step after a defender
 * is drawn longer and sharper, and defenderSide reads the finished path. ViewBounds measures the
 * view once for each path and keeps the steps between its sides. Nothing is stored between calls
 * except in the caller's Randomor, so adding, dropping or reordering a draw changes the run a seed
 * gives.
 */
#include "kick/ai/dribble/DribbleCourse.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "kick/camera/ACam.hpp"

namespace brv {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

glm::vec3 turned(glm::vec3 v, float degrees) {
    return math::normalizedOrZero(math::angleAxisDegrees(degrees, kUp) * v);
}

bool carries(const std::vector<int>& nodes, int node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

// The view's measures the steps are bounded by.
struct ViewBounds {
    const ACam& cam;
    float width;   // across the view
    float zLimit;  // no node beyond this z

    explicit ViewBounds(const ACam& c) : cam(c) {
        width = c.ratioToPos({1, 0, 0}).x - c.ratioToPos({-1, 0, 0}).x;
        const float z0 = c.ratioToPos({0, 0, 0}).z;
        const float z1 = c.ratioToPos({0, 0, 1}).z;
        // With z0 = 20 and z1 = 0 the limit is 20 - 0.2 x 20 = 16.
        zLimit = z0 - DribbleCourse::kTopShare * (z0 - z1);
    }

    // A step from `from` along d, turned away from a side it runs toward, then kept inside.
    glm::vec3 step(glm::vec3 from, glm::vec3 d, float len) const {
        const float nearSide = width * DribbleCourse::kEdgeShare;
        glm::vec3 c = from + d * len;
        // The second condition spares a step that starts near the side but already heads back
        // inward.
        if (c.x > cam.getMaxX(c.z) - nearSide && c.x > from.x) {
            c = from + turned(d, -DribbleCourse::kEdgeTurn) * len;
        } else if (c.x < cam.getMinX(c.z) + nearSide && c.x < from.x) {
            c = from + turned(d, DribbleCourse::kEdgeTurn) * len;
        }
        const float keepIn = width * DribbleCourse::kKeepInShare;
        // The turn alone may not suffice, so x is clamped as well; the step's real length can then
        // differ from len.
        c.x = std::min(c.x, cam.getMaxX(c.z) - keepIn);
        c.x = std::max(c.x, cam.getMinX(c.z) + keepIn);
        return c;
    }
};

}  // namespace

std::vector<int> DribbleCourse::defenderNodes(Randomor& random, int n, int defenders) {
    std::vector<int> candidates;
    // For n = 6 these are 2, 3, 4 and 5, and the first defender takes 5. Below n = 3 there are
    // none.
    for (int node = 2; node <= n - 1; ++node) candidates.push_back(node);
    std::vector<int> taken;
    for (int i = 0; i < defenders && !candidates.empty(); ++i) {
        const int at = i == 0 ? static_cast<int>(candidates.size()) - 1
                              : random.Range(0, static_cast<int>(candidates.size()));
        taken.push_back(candidates[static_cast<size_t>(at)]);
        // Removing the node keeps two defenders from sharing it.
        candidates.erase(candidates.begin() + at);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
}

float DribbleCourse::burstTurn(float degrees) {
    // 5 becomes 13.33, -5 becomes -13.33, and 20 stays as it is.
    if (degrees == 0.0f || std::abs(degrees) >= kMinBurstTurn) return degrees;
    return degrees < 0.0f ? -kMinBurstTurn : kMinBurstTurn;
}

std::vector<glm::vec3> DribbleCourse::path(Randomor& random, const ACam& cam, glm::vec3 start,
                                           int n, const std::vector<int>& defenderNodes,
                                           float maxDis) {
    const ViewBounds bounds(cam);
    const glm::vec3 upView =
        math::normalizedOrZero(cam.ratioToPos({0, 0, 0}) - cam.ratioToPos({0, 0, 1}));
    std::vector<glm::vec3> nodes{start};
    for (int i = 1; i <= n; ++i) {
        float len = random.Range(maxDis / 3.0f, maxDis / 2.5f);
        float ang = static_cast<float>(
            random.Range(-static_cast<int>(kStepTurn), static_cast<int>(kStepTurn)));
        // The plain draws above are made even when replaced here, so a step after a defender uses
        // four draws and any other two.
        if (carries(defenderNodes, i - 1)) {
            len = random.Range(0.6f * maxDis, 1.2f * maxDis);
            ang = burstTurn(static_cast<float>(
                random.Range(-static_cast<int>(kBurstTurn), static_cast<int>(kBurstTurn))));
        }
        const glm::vec3 last = nodes.back();
        const glm::vec3 base =
            i == 1 ? upView : math::normalizedOrZero(last - nodes[nodes.size() - 2]);
        const glm::vec3 c = bounds.step(last, turned(base, ang), len);
        // The path can end up shorter than n + 1 nodes, so a number in defenderNodes may lie past
        // its end.
        if (c.z > bounds.zLimit) break;
        nodes.push_back(c);
    }
    return nodes;
}

glm::vec3 DribbleCourse::defenderSide(const std::vector<glm::vec3>& path, int k) {
    const size_t at = static_cast<size_t>(k);
    const glm::vec3 s = math::flat(path[at] - path[at - 1]);
    const glm::vec3 m = math::flat(path[at + 1] - path[at]);
    const glm::vec3 right = turned(s, 90.0f);
    const glm::vec3 left = turned(s, -90.0f);
    // Arriving along +z and then bending toward +x, the next step is nearer to right, so left is
    // returned. Equal angles also give left.
    return math::angleDegrees(m, right) > math::angleDegrees(m, left) ? right : left;
}

}  // namespace brv
