#pragma once
// What the keeper's states do to his body, written once: the three ways his rotation may be
// held, a small lift before a leap (so that no ground contact eats the take-off), switching his
// capsule and his ground shadow, mirroring a pose toward the ball's side, his tilt, and keeping
// his velocity over a pause of the kick.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace brv {

class GameObject;
class Rigidbody;
class Transform;

enum class KeeperHold {
    Standing,  // upright: turns about the vertical only
    Diving,    // rolls about z (the axis toward the field) only
    Free,
};

class KeeperBody {
public:
    static constexpr float kLift = 0.05f;  // metres

    static void hold(Rigidbody* body, KeeperHold how);
    // Puts the figure dy higher at once.
    static void moveUp(GameObject& keeper, float dy = kLift);
    static void setCollider(GameObject& keeper, bool on);
    static void setShadow(GameObject& keeper, bool on);
    // Sets the x scale of the pose "body/<animation>" to sign (1, or -1 for the mirrored pose).
    static void mirror(GameObject& keeper, std::string_view animation, float sign);
    // Upright and looking at the field (along -z).
    static glm::quat fieldFacing();
    static void faceField(Transform& t);
    // Degrees between the figure's up axis and the world's.
    static float tilt(const Transform& t);
    // The mirror sign of a pose toward the ball's straight path where it crosses the plane
    // z = keeper z: -1 when that point lies to the keeper's right, else 1.
    static float crossingSide(const Transform& keeper, glm::vec3 ball, glm::vec3 ballVel);
    // The point of the straight path from p along v on the plane z = planeZ (p itself when the
    // path runs parallel to it).
    static glm::vec3 pathAtZ(glm::vec3 p, glm::vec3 v, float planeZ);
};

// A body frozen while the kick is paused and given its motion back when play resumes.
class PausedBody {
public:
    // Call once a frame; answers whether the kick is in play.
    bool follow(Rigidbody* body, bool shooted);

private:
    bool saved_ = false;
    glm::vec3 vel_{0.0f}, angleVel_{0.0f};
};

}  // namespace brv
