#pragma once
// The shown copy of a widget or screen that exists once (a blocker, the UI camera, a popup): a
// checked handle that reads as empty once its widget is gone. Each widget picks, in its awake,
// whether a second copy gives way (claim, claimOrDestroy) or replaces the first (set, takeOver),
// and drops itself from the slot in its onDestroy (clearIf).

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

// Destroys the object that carries widget, at the end of the frame.
void destroyObjectOf(Component& widget);

template <class T>
class InstanceSlot {
public:
    // A slot that holds its widget until the widget is destroyed, through GlobalState resets
    // too: for screens a test may keep open in an engine that outlives a reset.
    InstanceSlot() = default;
    // A slot that GlobalState::resetAll empties, so every test starts without the widget.
    explicit InstanceSlot(const std::string& name) {
        GlobalState::add(name, [this] { handle_.reset(); });
    }
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    T* get() const { return handle_.get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Makes widget the shown copy, in place of any other.
    void set(T* widget) { handle_ = Handle<T>(widget); }
    void reset() { handle_.reset(); }
    // Unregisters only the widget that is registered.
    void clearIf(const T* widget) {
        if (handle_.get() == widget) handle_.reset();
    }

    // Registers widget unless another copy is shown; false for that second copy, which the
    // caller leaves alone.
    bool claim(T& widget) {
        if (get() && get() != &widget) return false;
        set(&widget);
        return true;
    }
    // As claim, and a second copy destroys its own object at the end of the frame.
    bool claimOrDestroy(T& widget) {
        if (claim(widget)) return true;
        destroyObjectOf(widget);
        return false;
    }

    // Makes widget the shown copy and destroys the object of the copy it replaces.
    void takeOver(T& widget) {
        if (T* old = get(); old && old != &widget) destroyObjectOf(*old);
        set(&widget);
    }

private:
    Handle<T> handle_;
};

}  // namespace brv
