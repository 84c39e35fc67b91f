#pragma once
// The one instance of a table loader: made on first use, then kept for the run. Registered
// with GlobalState, so a reset (a fresh test) drops it and the next use reads the table again.

#include <memory>
#include <string>

#include "engine/core/GlobalState.hpp"

namespace brv {

template <class T>
class LazyInstance {
public:
    explicit LazyInstance(const std::string& name) {
        GlobalState::add(name, [this] { value_.reset(); });
    }
    T& get() {
        if (!value_) value_ = std::make_unique<T>();
        return *value_;
    }
    bool exists() const { return value_ != nullptr; }
    void reset() { value_.reset(); }

private:
    std::unique_ptr<T> value_;
};

}  // namespace brv
