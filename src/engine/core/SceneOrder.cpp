/*
 * Compares two components by their objects' sibling indices from the root down, or by position in
 * the component list when they share an object.
 */
#include "engine/core/SceneOrder.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace brv {
namespace {

// Sibling indices from the root down to the object.
std::vector<int> placeInScene(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

int componentIndex(const Component& c) {
    const auto& list = c.gameObject().components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &c) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool comesFirstInScene(const Component& a, const Component& b) {
    if (&a.gameObject() == &b.gameObject()) return componentIndex(a) < componentIndex(b);
    std::vector<int> pa = placeInScene(a.gameObject());
    std::vector<int> pb = placeInScene(b.gameObject());
    // Paths [0, 2] and [0, 2, 1] match until a's runs out, so a comes first; [0, 2] and [0, 1, 5]
    // differ at 2 against 1, so b does.
    auto [ia, ib] = std::mismatch(pa.begin(), pa.end(), pb.begin(), pb.end());
    if (ia == pa.end()) return true;  // a's object holds b's
    if (ib == pb.end()) return false;
    return *ia < *ib;
}

}  // namespace brv
