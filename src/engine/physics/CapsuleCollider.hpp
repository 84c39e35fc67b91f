#pragma once
// A capsule collider: a cylinder with half-ball ends along one local axis. The height is the
// whole length, ends included.

#include "engine/physics/Collider.hpp"

namespace brv {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    Axis direction() const { return direction_; }
    void setDirection(Axis axis);

protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace brv
