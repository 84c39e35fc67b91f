#pragma once
// Where the six targets hang and how one is made: an object named by its number in the goal
// mouth, turned to face the kicker, whose child "bullEye" carries the picture, the trigger, the
// hit logic, the shadow and the material. Measures are metres at scale 1; the holder shows a
// target at 1.6; the award kick's trail targets are the same make.

#include <glm/vec2.hpp>
#include <string>

namespace brv {

class BullEye;
class GameObject;

class BullEyeTarget {
public:
    static constexpr float kDiameter = 0.5f;    // the picture and the trigger
    static constexpr float kBeforeLine = 0.2f;  // metres in front of the goal line
    struct Place {
        glm::vec2 at;  // x across the goal from its centre, y up from the ground
        int height;    // 1 low .. 3 high
    };
    static constexpr const char* kTrailName = "trailTarget";
    static constexpr int kTrailPicture = 1;  // the trail wears target 1's rings

    // Targets 1..6: 1-3 on the +x half, 4-6 on the -x half, one of each height class.
    static Place place(int number);
    static GameObject* build(int number, GameObject* parent);
    // A target of the award kick's trail, at the origin: it counts whenever the ball goes
    // through it, whatever the shot does after.
    static GameObject* buildTrail(GameObject* parent = nullptr);

private:
    // The target object and its "bullEye" child; the child's hit logic is returned.
    static BullEye* make(const std::string& name, int picture, GameObject* parent);
};

}  // namespace brv
