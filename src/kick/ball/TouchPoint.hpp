#pragma once
// Where on a figure's body the ball meets it, from the head down.

namespace brv {

enum class TouchPoint { TOP = 0, HIGH = 1, MIDDLE = 2, LOW = 3 };

}  // namespace brv
