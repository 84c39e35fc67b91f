#pragma once
// Helpers over scene objects: searches by name, layers, colour alpha through a subtree, box
// overlap, view tests and component clean-up. Name searches walk children depth first in
// sibling order and test a child's subtree before the child itself.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

// A box collider as the overlap test sees it: centre and size in the object's own units.
struct BoxColliderShape {
    const GameObject* object = nullptr;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

// An axis-aligned box in world units.
struct WorldBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

class SceneObjectUtils {
public:
    // Sets the alpha of the colour of every active object in the subtree, children first. An
    // inactive object is left alone with everything below it.
    static void setAlpha(GameObject& object, float alpha);
    // Local z of the object and of everything below it becomes 0.
    static void AlignZ(GameObject& parent);
    // The first direct child of exactly that name, or null.
    static GameObject* childByName(const GameObject& parent, std::string_view name);

    // A clip name containing name (case ignored), drawn uniformly; with none for "Walk", the
    // same for "Fly". No match at all is a logged error and an empty name.
    static std::string getRandomAnimation(const std::vector<std::string>& clipNames,
                                          std::string_view name);

    // Whether two boxes overlap in x and y (z and rotation ignored); touching counts.
    static bool intersects(const BoxColliderShape& first, const BoxColliderShape& second);
    static bool intersectBox(const BoxColliderShape& first, const BoxColliderShape& second);

    // The layer of the object and of all its descendants.
    static void setLayer(GameObject& object, int layer);
    static void setLayer(const Component& component, int layer);

    // First object in the subtree named name (case ignored), the parent itself included, or
    // null. Inactive children are skipped unless findInactive.
    static GameObject* RecursiveChildByName(GameObject& parent, std::string_view name,
                                            bool findInactive);
    static std::vector<GameObject*> RecursiveChildsByName(GameObject& parent, std::string_view name,
                                                          bool findInactive);
    static std::vector<GameObject*> RecursiveChildsContainsName(GameObject& parent,
                                                                std::string_view name,
                                                                bool findInactive);
    // Names from the root down to the object, joined by ".".
    static std::string FullNameByTransform(const GameObject& child);
    // Names from the root down to the object, each after the separator: "/Root/Panel".
    static std::string NamesFromRoot(const GameObject& child, std::string_view separator);
    // Puts the direct children in name order (case ignored first, lower case before upper).
    static void SortChildByNames(GameObject& parent);

    // Whether the point projects inside the view (viewport x and y in 0..1, ends included;
    // depth not tested). viewProjection maps world points to clip space.
    static bool CheckPositionInCameraView(const glm::mat4& viewProjection, glm::vec3 position);
    static bool IsObjectInCameraView(const glm::mat4& viewProjection, const WorldBounds& bounds);

    // Destroys every active T on the parent and below it.
    template <class T>
    static void DestroyComponentInChilds(GameObject& parent) {
        for (T* component : parent.getComponentsInChildren<T>(false))
            parent.engine().destroy(component);
    }
    // The T on the object or its nearest ancestor that has one; null for a null object.
    template <class T>
    static T* FindInParents(const GameObject* go) {
        return go ? go->getComponentInParent<T>() : nullptr;
    }
};

}  // namespace brv
