#include "base/math/SegmentIntersetctUtil.hpp"

#include <algorithm>

namespace brv {

float SegmentIntersetctUtil::mult(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return (a.x - c.x) * (b.z - c.z) - (b.x - c.x) * (a.z - c.z);
}

bool SegmentIntersetctUtil::intersect(glm::vec3 aa, glm::vec3 bb, glm::vec3 cc, glm::vec3 dd) {
    // Boxes apart: no meeting, and collinear segments need no further test.
    if (std::max(aa.x, bb.x) < std::min(cc.x, dd.x)) return false;
    if (std::max(aa.z, bb.z) < std::min(cc.z, dd.z)) return false;
    if (std::max(cc.x, dd.x) < std::min(aa.x, bb.x)) return false;
    if (std::max(cc.z, dd.z) < std::min(aa.z, bb.z)) return false;
    // Both ends of one segment strictly on one side of the other's line.
    if (mult(cc, bb, aa) * mult(dd, bb, aa) > 0) return false;
    if (mult(aa, dd, cc) * mult(bb, dd, cc) > 0) return false;
    return true;
}

}  // namespace brv
