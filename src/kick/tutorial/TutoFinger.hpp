#pragma once
// The demonstrating hand of the drag lesson: one picture a pose, children "sprite0" (lifted),
// "sprite1" (coming down to the pitch) and "sprite2" (pressed on it), of which one shows. The
// hand's fingertip is the object's place.

#include "engine/core/Component.hpp"

namespace brv {

class TutoFinger : public Component {
public:
    static constexpr int kPoses = 3;

    // Shows the pose aniDex (0..2) and hides the others.
    void playAni(int aniDex);
    int pose() const { return _pose; }

private:
    int _pose = -1;
};

}  // namespace brv
