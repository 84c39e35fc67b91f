#pragma once
// Marks a group of still meshes that could be drawn as one. At start it takes stock of the
// meshes under its object and where they stand in the world; it merges nothing, since the
// renderer draws these few large meshes cheaply as they are.

#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace brv {

class CombineMesh : public Component {
public:
    struct Part {
        std::string mesh;
        glm::mat4 localToWorld{1.0f};
    };

    const std::vector<Part>& parts() const { return _parts; }

protected:
    void start() override;

private:
    std::vector<Part> _parts;
};

}  // namespace brv
