#pragma once
// Hangs a target somewhere random in the goal mouth, whole inside it with a hand's width to
// spare: across the 7.8 m between the posts and up to the 3 m bar, at the depth it already has.

namespace brv {

class GameObject;

class BullEyePlace {
public:
    static constexpr float kMargin = 0.1f;  // metres kept clear of posts, bar and ground

    // Half the width of the target's trigger volume as it is scaled now, in metres.
    static float halfWidth(const GameObject& target);
    // Across: a draw from r + kMargin to 7.8 - r - kMargin measured from the -x post's inner
    // face; up: the larger of r + kMargin and a draw from r to 3 - r (r: halfWidth).
    void setRandomPos(GameObject& target) const;
};

}  // namespace brv
