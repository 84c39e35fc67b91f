#pragma once
// Puts the hints of the introductory levels, the picture lessons and the academy's wind hint
// into a kick scene's controls. Each piece decides as the attempt starts whether it is wanted.

namespace brv {

class GameObject;

class KickTutorials {
public:
    // The hints found by name in the controls "ui/kick/KickUI", and the two openers of the
    // picture lesson.
    static void attach(GameObject& ui);
    // The tap mark of the contact overlay, on its enlarged ball.
    static void attachToOverlay(GameObject& overlay, GameObject& bigBall);
};

}  // namespace brv
