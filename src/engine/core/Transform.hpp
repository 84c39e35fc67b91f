#pragma once
// Placement of an object: local position, rotation and scale under its parent.
// World frame: y up, +x to the right when looking along +z, angles in degrees. A positive turn
// about y takes +z toward +x. Euler angles apply z, then x, then y.
// World values are worked out when first asked for and kept until this object or one of its
// ancestors moves or is put under another parent; a kept value is the very one a fresh
// calculation would give.

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace brv {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p) { assign(localPosition_, p); }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q) { assign(localRotation_, glm::normalize(q)); }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s) { assign(localScale_, s); }
    glm::vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalEulerAngles(glm::vec3 degrees) { assign(localRotation_, fromEuler(degrees)); }

    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorld() const;
    // World position and rotation without scale: a scaled camera or light does not stretch.
    glm::mat4 rigidToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 inverseTransformDirection(glm::vec3 world) const {
        return glm::inverse(rotation()) * world;
    }

    void translate(glm::vec3 worldOffset) { setPosition(position() + worldOffset); }
    // Turns by Euler degrees about the object's own axes.
    void rotate(glm::vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }
    // Turns so that forward points at the target, keeping worldUp as close to up as it can.
    void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    static glm::quat fromEuler(glm::vec3 degrees);
    // Angles in 0..360.
    static glm::vec3 toEuler(glm::quat q);
    static glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

private:
    friend class GameObject;

    // The world values kept, one bit each.
    enum Kept : unsigned {
        kWorld = 1,
        kInverse = 2,
        kPosition = 4,
        kRotation = 8,
        kScale = 16,
    };

    // Stores a local value; a change to any of its bits lets go of the kept world values.
    template <class T>
    void assign(T& field, const T& value) {
        // Bits, not values: a sign flip of a zero or a different not-a-number is a change too.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        moved();
    }
    // Lets go of the kept world values here and below. An object that keeps none has no
    // descendant that keeps any, since each is worked out from its parent's.
    void moved();
    bool kept(Kept what) const { return (kept_ & what) != 0; }

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    mutable unsigned kept_ = 0;
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::vec3 position_{0.0f};
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 scale_{1.0f};
};

}  // namespace brv
