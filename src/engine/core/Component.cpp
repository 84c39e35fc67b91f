/*
 * Forwards a component's calls to its owner and the engine, and keeps onEnable() and onDisable()
 * paired through enabledCalled_. Routines are filed under this component, which lets the engine
 * stop them all when it is destroyed.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/RoutineRunner.hpp"

namespace brv {

Component::~Component() { endLife(); }

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is kept even when the object is inactive; the hooks run only on a live, active one.
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return;
    if (on) owner_->engine().noteSwitchedOn();
    if (on && !enabledCalled_) {
        // Set before the hook, so an onEnable() that switches itself off still gets its
        // onDisable().
        enabledCalled_ = true;
        onEnable();
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

int Component::startRoutine(Routine routine) {
    if (destroying_ || !owner_ || !owner_->activeInHierarchy()) return 0;
    return engine().routines().start(this, std::move(routine));
}

void Component::stopRoutine(int id) {
    // 0 is what startRoutine() returns when it refuses to start.
    if (id) engine().routines().stop(id);
}

void Component::stopAllRoutines() { engine().routines().stopAll(this); }

void Component::onMessage(std::string name, MessageHandler handler) {
    messages_[std::move(name)] = std::move(handler);
}

bool Component::handleMessage(std::string_view name, const std::any& arg) {
    auto it = messages_.find(std::string(name));
    if (it == messages_.end() || !it->second) return false;
    auto handler = it->second;  // the handler may replace itself
    handler(arg);
    return true;
}

}  // namespace brv
