/*
 * Records each renderer's mesh and world matrix once at start, so a part that moves later keeps
 * its old matrix here.
 */
#include "kick/visual/CombineMesh.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/scene3d/MeshRenderer.hpp"

namespace brv {

void CombineMesh::start() {
    _parts.clear();
    for (MeshRenderer* mesh : gameObject().getComponentsInChildren<MeshRenderer>())
        _parts.push_back({mesh->mesh(), mesh->transform().localToWorld()});
}

}  // namespace brv
