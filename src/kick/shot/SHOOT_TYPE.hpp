#pragma once
// The kind of kick that launches the ball; a heel kick and a header carry less of the force.

namespace brv {

enum class SHOOT_TYPE { NORMAL = 0, HEAD = 1, HEEL = 2, BICYCLE = 3 };

}  // namespace brv
