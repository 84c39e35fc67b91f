/*
 * Keeps the object tree and turns changes in it into component hooks. An object owns its children
 * and components, while roots sit in the engine's list, so reordering and detaching first choose a
 * list by whether parent_ is null. Attaching, switching and reparenting follow the same activity
 * rules: awake runs once, enabledCalled_ pairs onEnable with onDisable, and pendingStart_ queues
 * the component for a later start. Hooks may alter the component list, so the loops calling them
 * run over copied Handles.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/RoutineRunner.hpp"

namespace brv {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Handles to this object read empty before any child is freed. All components then lose their
    // tokens before the first is freed, so a destructor reaching for a sibling through a Handle
    // gets null.
    endLife();
    children_.clear();
    for (auto& c : components_) c->endLife();
    components_.clear();
}

GameObject* GameObject::create(std::string name, GameObject* parent) {
    return Engine::current().createObject(std::move(name), parent);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    engine_.registerComponent(c);
    if (!activeInHierarchy_) return;  // woken when the object first turns active
    c->awoken_ = true;
    c->awake();
    // awake() may have disabled or destroyed the component or switched the object off, so all
    // three are read again.
    if (c->enabled_ && !c->destroying_ && activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->onEnable();
    }
    engine_.pendingStart_.emplace_back(c);
    engine_.noteSwitchedOn();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    // A child with activeSelf_ true under an inactive parent is inactive; when the parent turns
    // on, now is true and was false, so its hooks run without its own flag changing.
    bool now = activeSelf_ && parentActive;
    bool was = activeInHierarchy_;
    activeInHierarchy_ = now;
    if (now && !was) engine_.noteSwitchedOn();
    if (now != was) {
        // Copy: hooks may add components to this object.
        std::vector<Handle<Component>> list;
        for (auto& c : components_) list.emplace_back(c.get());
        for (auto& h : list) {
            Component* c = h.get();
            if (!c || c->destroying_) continue;
            if (now) {
                // Components attached while the object was inactive get their awake here, before
                // their first onEnable.
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->awake();
                    engine_.pendingStart_.emplace_back(c);
                }
                if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
                    c->enabledCalled_ = true;
                    c->onEnable();
                }
            } else {
                // Routines stop for disabled components too, and before onDisable runs.
                engine_.routines().stopAll(c);
                if (c->enabledCalled_) {
                    c->enabledCalled_ = false;
                    c->onDisable();
                }
            }
        }
    }
    for (auto& ch : children_) ch->refreshActive(activeInHierarchy_);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_.roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : engine_.roots_;
    int from = siblingIndex();
    if (from < 0) return;
    int last = static_cast<int>(list.size()) - 1;
    // In a list of four, -1 and 9 both become 3, the last place.
    int to = index < 0 || index > last ? last : index;
    if (from == to) return;
    auto self = std::move(list[from]);
    // Erasing first makes the target an index in the final order: moving A to 2 in [A, B, C] gives
    // [B, C, A].
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    if (parent_) parent_->sendMessage("onChildrenOrderChanged");
}

std::unique_ptr<GameObject> GameObject::detach() {
    if (!parent_) return engine_.takeRoot(this);
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A cycle would leave the objects owning each other, cut off from the roots.
    if (parent == this || (parent && isAncestorOf(parent))) {
        log::error("cannot put {} under its own descendant", name_);
        return;
    }
    // The world placement must be read before parent_ changes, since it depends on the old parent.
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();
    std::unique_ptr<GameObject> self = detach();
    parent_ = parent;
    transform_.moved();  // what it kept was worked out under the old parent
    if (parent) {
        parent->children_.push_back(std::move(self));
        // Only the root's flag counts, so a child lives or goes with its new root.
        persistent_ = false;
    } else {
        engine_.addRoot(std::move(self));
    }
    if (keepWorld) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        glm::vec3 ps = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
        auto safe = [](float a, float b) { return b == 0.0f ? a : a / b; };
        // World scale 2 under a parent of scale 4 gives local 0.5; a zero parent scale leaves the
        // value undivided.
        transform_.setLocalScale({safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)});
    }
    refreshActive(parent ? parent->activeInHierarchy_ : true);
    sendMessage("onParentChanged");
}

GameObject* GameObject::childByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroying_) return c.get();
    return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* node = this;
    while (node && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts stay on the same node, so "a//b" equals "a/b" and an empty path returns this
        // object.
        node = part.empty() ? node : node->childByName(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

bool GameObject::isAncestorOf(const GameObject* other) const {
    for (const GameObject* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

bool GameObject::sendMessage(std::string_view name, const std::any& arg) {
    if (!activeInHierarchy_) return false;
    std::vector<Handle<Component>> list;
    for (auto& c : components_) list.emplace_back(c.get());
    bool handled = false;
    for (auto& h : list)
        if (Component* c = h.get(); c && !c->destroying_) handled |= c->handleMessage(name, arg);
    return handled;
}

bool GameObject::sendMessageUpwards(std::string_view name, const std::any& arg) {
    bool handled = false;
    Handle<GameObject> node(this);
    while (GameObject* o = node.get()) {
        handled |= o->sendMessage(name, arg);
        node = Handle<GameObject>(o->parent_);
    }
    return handled;
}

void GameObject::dontDestroyOnLoad() {
    // The flag is set after the move because persistent() reads it from the root alone.
    if (parent_) setParent(nullptr, true);
    persistent_ = true;
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

}  // namespace brv
