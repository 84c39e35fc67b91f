#pragma once
// A named node of the scene: a Transform, ordered children it owns, and components.
// Objects are created through the engine and destroyed at the end of the frame.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/core/Transform.hpp"

namespace brv {

class Engine;

class GameObject final : public Lifetime {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    // A new object under parent, or a new root object of the active scene.
    static GameObject* create(std::string name, GameObject* parent = nullptr);

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves this object under a new parent (null: a root of the active scene). With
    // keepWorld the world placement is kept, otherwise the local one.
    void setParent(GameObject* parent, bool keepWorld = true);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return children_.at(index).get(); }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }
    // Direct child by exact name, or a slash path of them ("Panel/btns/okBtn").
    GameObject* find(std::string_view path) const;
    GameObject* childByName(std::string_view name) const;
    bool isAncestorOf(const GameObject* other) const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // Adds a component made elsewhere, for code that knows its class only at run time.
    Component* addComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only with includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivers a named message to every component of this object with a handler of that name.
    // Returns whether any handled it; an unhandled name is dropped.
    bool sendMessage(std::string_view name, const std::any& arg = {});
    // The same, to this object and then each of its ancestors.
    bool sendMessageUpwards(std::string_view name, const std::any& arg = {});

    // Kept alive across scene loads (moves the object to the root first).
    void dontDestroyOnLoad();
    bool persistent() const;
    bool destroying() const { return destroying_; }

private:
    friend class Engine;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)  // as getComponents, without a list for every object
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->template collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    std::unique_ptr<GameObject> detach();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace brv
