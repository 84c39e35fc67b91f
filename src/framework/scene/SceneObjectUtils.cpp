/*
 * Walks scene trees to find, re-layer, recolour, flatten and sort objects, and answers box overlap
 * and camera view questions by plain arithmetic. The recursive name searches differ only in the
 * name test and the first-match flag they hand to search, which runs walk over the descendants and
 * then tries the starting object itself. Nothing is cached between calls, so each call sees the
 * tree as it stands, and the pointers returned are plain ones into that tree.
 */
#include "framework/scene/SceneObjectUtils.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <glm/vec4.hpp>

#include "base/log/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return lower(text).find(lower(part)) != std::string::npos;
}

using NameTest = std::function<bool(const GameObject&)>;

// Children in order, each child's subtree before the child, stopping at the first match when
// firstOnly.
void walk(GameObject& parent, bool findInactive, const NameTest& test, bool firstOnly,
          std::vector<GameObject*>& out) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        GameObject* child = parent.child(i);
        // A skipped child takes its whole subtree with it, so an active object below an inactive
        // one is not found unless findInactive is set. Objects being destroyed are skipped either
        // way.
        if (child->destroying() || (!findInactive && !child->activeSelf())) continue;
        // With children B and D, where B holds C, matches come out as C, B, D. The list is shared
        // by all levels, so with firstOnly a hit deeper down ends the loops above it too.
        walk(*child, findInactive, test, firstOnly, out);
        if (firstOnly && !out.empty()) return;
        if (test(*child)) out.push_back(child);
        if (firstOnly && !out.empty()) return;
    }
}

std::vector<GameObject*> search(GameObject& parent, bool findInactive, const NameTest& test,
                                bool firstOnly) {
    std::vector<GameObject*> out;
    walk(parent, findInactive, test, firstOnly, out);
    // The starting object comes last and is tested by name only, so it can match while inactive.
    // With firstOnly it counts just when nothing below it matched.
    if (!(firstOnly && !out.empty()) && test(parent)) out.push_back(&parent);
    return out;
}

NameTest sameName(std::string_view name) {
    return [n = lower(name)](const GameObject& o) { return lower(o.name()) == n; };
}

// Orders by letters ignoring case, then lower case before upper case.
bool nameBefore(const std::string& a, const std::string& b) {
    std::string la = lower(a), lb = lower(b);
    if (la != lb) return la < lb;
    // Equal lowered names have equal lengths, so one index serves both. "ab" and "aB" first differ
    // at index 1, where the lower-case b puts "ab" first.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
    return false;
}

glm::vec3 halfExtent(const BoxColliderShape& box) {
    glm::vec3 scale = box.object ? box.object->transform().lossyScale() : glm::vec3(1.0f);
    return box.size * scale * 0.5f;
}

glm::vec3 centreOf(const BoxColliderShape& box) {
    return (box.object ? box.object->transform().position() : glm::vec3(0.0f)) + box.center;
}

}  // namespace

void SceneObjectUtils::setAlpha(GameObject& object, float alpha) {
    if (!object.activeInHierarchy()) return;
    for (size_t i = 0; i < object.childCount(); ++i) setAlpha(*object.child(i), alpha);
    UiElement* element = object.getComponent<UiElement>();
    if (!element || !element->item().hasProperty("color")) return;
    UiValue value = element->get("color");
    // A color held as another type counts as white, so the element ends up white with the given
    // alpha.
    glm::vec4 color =
        std::holds_alternative<glm::vec4>(value) ? std::get<glm::vec4>(value) : glm::vec4(1.0f);
    color.a = alpha;
    element->set("color", color);
}

void SceneObjectUtils::AlignZ(GameObject& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) AlignZ(*parent.child(i));
    glm::vec3 p = parent.transform().localPosition();
    parent.transform().setLocalPosition({p.x, p.y, 0.0f});
}

GameObject* SceneObjectUtils::childByName(const GameObject& parent, std::string_view name) {
    return parent.childByName(name);
}

std::string SceneObjectUtils::getRandomAnimation(const std::vector<std::string>& clipNames,
                                                 std::string_view name) {
    std::vector<const std::string*> matches;
    for (const std::string& clip : clipNames)
        if (containsIgnoringCase(clip, name)) matches.push_back(&clip);
    // The retry asks for "Fly", which cannot lead here again, so the recursion ends after one
    // step. A failed retry logs "Fly", not "Walk".
    if (matches.empty() && name == "Walk") return getRandomAnimation(clipNames, "Fly");
    if (matches.empty()) {
        log::error("no animation clip contains \"{}\"", name);
        return {};
    }
    return *matches[Random::range(0, static_cast<int>(matches.size()))];
}

bool SceneObjectUtils::intersects(const BoxColliderShape& first, const BoxColliderShape& second) {
    return intersectBox(first, second);
}

bool SceneObjectUtils::intersectBox(const BoxColliderShape& first, const BoxColliderShape& second) {
    // Two unscaled boxes 2 and 4 wide reach 1 + 2 = 3, so they overlap in x with centres up to 3
    // apart. Both axes must pass.
    glm::vec3 gap = glm::abs(centreOf(first) - centreOf(second));
    glm::vec3 reach = halfExtent(first) + halfExtent(second);
    return gap.x <= reach.x && gap.y <= reach.y;
}

void SceneObjectUtils::setLayer(GameObject& object, int layer) {
    if (object.layer() != layer) object.setLayer(layer);
    for (size_t i = 0; i < object.childCount(); ++i) setLayer(*object.child(i), layer);
}

void SceneObjectUtils::setLayer(const Component& component, int layer) {
    setLayer(component.gameObject(), layer);
}

GameObject* SceneObjectUtils::RecursiveChildByName(GameObject& parent, std::string_view name,
                                                   bool findInactive) {
    auto found = search(parent, findInactive, sameName(name), true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> SceneObjectUtils::RecursiveChildsByName(GameObject& parent,
                                                                 std::string_view name,
                                                                 bool findInactive) {
    return search(parent, findInactive, sameName(name), false);
}

std::vector<GameObject*> SceneObjectUtils::RecursiveChildsContainsName(GameObject& parent,
                                                                       std::string_view name,
                                                                       bool findInactive) {
    return search(
        parent, findInactive,
        [n = std::string(name)](const GameObject& o) { return containsIgnoringCase(o.name(), n); },
        false);
}

std::string SceneObjectUtils::FullNameByTransform(const GameObject& child) {
    // NamesFromRoot puts a separator before the root too, giving ".Root.Panel"; dropping one
    // character leaves "Root.Panel". The object itself is in the line, so there is always a
    // character to drop.
    return NamesFromRoot(child, ".").substr(1);
}

std::string SceneObjectUtils::NamesFromRoot(const GameObject& child, std::string_view separator) {
    std::vector<const GameObject*> line;
    for (const GameObject* p = &child; p; p = p->parent()) line.push_back(p);
    std::string names;
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        names.append(separator).append((*it)->name());
    return names;
}

void SceneObjectUtils::SortChildByNames(GameObject& parent) {
    std::vector<GameObject*> children;
    // The children are gathered first because setSiblingIndex changes the order that child(i)
    // reads. The stable sort leaves children with identical names in their present order.
    for (size_t i = 0; i < parent.childCount(); ++i) children.push_back(parent.child(i));
    std::stable_sort(children.begin(), children.end(),
                     [](GameObject* a, GameObject* b) { return nameBefore(a->name(), b->name()); });
    for (size_t i = 0; i < children.size(); ++i) children[i]->setSiblingIndex(static_cast<int>(i));
}

bool SceneObjectUtils::CheckPositionInCameraView(const glm::mat4& viewProjection,
                                                 glm::vec3 position) {
    glm::vec4 clip = viewProjection * glm::vec4(position, 1.0f);
    // Dividing by w gives -1..1 across the view, which is then mapped to 0..1. With w = 4, x = -2
    // gives -0.5 and then 0.25, inside; x = 6 gives 1.5 and then 1.25, outside.
    float x = clip.x / clip.w * 0.5f + 0.5f;
    float y = clip.y / clip.w * 0.5f + 0.5f;
    return x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f;
}

bool SceneObjectUtils::IsObjectInCameraView(const glm::mat4& viewProjection,
                                            const WorldBounds& bounds) {
    return CheckPositionInCameraView(viewProjection, bounds.min) &&
           CheckPositionInCameraView(viewProjection, bounds.max);
}

}  // namespace brv
