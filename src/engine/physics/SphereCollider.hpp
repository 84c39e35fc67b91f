#pragma once
// A ball collider; its radius grows with the largest axis of the object's scale.

#include "engine/physics/Collider.hpp"

namespace brv {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace brv
