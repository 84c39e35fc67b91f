#pragma once
// Whether two segments cross in the ground plane (x and z; height is ignored).

#include <glm/vec3.hpp>

namespace brv {

class SegmentIntersetctUtil {
public:
    // The ground-plane cross product of a − c and b − c: positive when b lies anticlockwise of a
    // seen from c, 0 when the three are collinear.
    static float mult(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    // Whether the segment aa–bb and the segment cc–dd meet, touching included.
    static bool intersect(glm::vec3 aa, glm::vec3 bb, glm::vec3 cc, glm::vec3 dd);
};

}  // namespace brv
