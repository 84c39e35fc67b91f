#pragma once
// The side a panel slides in from, and the way it moves.

namespace brv {

enum class SlideDirection { leftToRight = 0, rightToLeft = 1, topToBottom = 2, bottomToTop = 3 };

}  // namespace brv
