#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the hooks below in a fixed
// order (see Engine.hpp); a component overrides what it needs.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;
class Engine;

using MessageHandler = std::function<void(const std::any&)>;

class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, and its object active with all its parents.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool destroying() const { return destroying_; }

    // Runs the routine's first step at once; the rest follows on the engine's routine pass.
    // The routine dies with this component, or when its object is deactivated.
    int startRoutine(Routine routine);
    void stopRoutine(int id);
    void stopAllRoutines();

    // Named messages: a handler of a name receives GameObject::sendMessage of that name.
    void onMessage(std::string name, MessageHandler handler);
    bool handleMessage(std::string_view name, const std::any& arg);

    // Creation: runs while the component is being added (or when its object first turns active).
    virtual void awake() {}
    virtual void onEnable() {}
    // Before the component's first update, from the frame after it was added.
    virtual void start() {}
    // The three per-frame hooks. The engine calls each only on the components that override
    // it: the empty base version, run once, takes the component off that hook's list. So an
    // override never calls the base version.
    virtual void update() { unusedHooks_ |= kUpdateHook; }
    virtual void lateUpdate() { unusedHooks_ |= kLateUpdateHook; }
    // Once per physics step of 0.02 s, before the step.
    virtual void fixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    virtual void onCollisionEnter(Collision& /*c*/) {}
    virtual void onCollisionStay(Collision& /*c*/) {}
    virtual void onCollisionExit(Collision& /*c*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;

    static constexpr unsigned kUpdateHook = 1;
    static constexpr unsigned kLateUpdateHook = 2;
    static constexpr unsigned kFixedUpdateHook = 4;

    GameObject* owner_ = nullptr;
    uint64_t order_ = 0;        // when the engine first saw it: the order the hooks run in
    unsigned unusedHooks_ = 0;  // hooks whose base version ran: the component has no use for them
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroying_ = false;
    std::unordered_map<std::string, MessageHandler> messages_;
};

}  // namespace brv
