#pragma once
// A box collider: size in the object's local units, centred on center().

#include "engine/physics/Collider.hpp"

namespace brv {

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);

protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace brv
