/*
 * Keeps a single analytics object alive across scenes and drops the reports it is given. create
 * relies on awake to register the new component.
 */
#include "economy/analytics/AM.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

AM* AM::create() {
    if (instance_) return instance_.get();
    GameObject* object = Engine::current().createObject("AM");
    object->dontDestroyOnLoad();
    object->addComponent<AM>();
    return instance_.get();
}

void AM::awake() {
    // A duplicate removes its own object and leaves the handle alone; onDestroy then sees that it
    // is not the registered one.
    if (instance_ && instance_.get() != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance_ = this;
}

void AM::onDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void AM::logEvent(const std::string&, const std::string&, const std::string&, int64_t) {}

void GAManager::LogEvent(const std::string&, const std::string&, const std::string&, int64_t) {}

}  // namespace brv
