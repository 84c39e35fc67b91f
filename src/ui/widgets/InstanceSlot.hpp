#pragma once
// The registered instance of a widget that exists once (a blocker, a loading overlay, the UI
// camera): a checked handle that reads as empty once its widget is gone, and that every test
// starts without.

#include <string>

#include "engine/core/GlobalState.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

template <class T>
class InstanceSlot {
public:
    explicit InstanceSlot(const std::string& name) {
        GlobalState::add(name, [this] { handle_.reset(); });
    }
    T* get() const { return handle_.get(); }
    explicit operator bool() const { return get() != nullptr; }
    void set(T* widget) { handle_ = Handle<T>(widget); }
    void reset() { handle_.reset(); }
    // Unregisters only the widget that is registered.
    void clearIf(const T* widget) {
        if (handle_.get() == widget) handle_.reset();
    }

private:
    Handle<T> handle_;
};

}  // namespace brv
