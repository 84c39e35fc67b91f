#pragma once
// A list of subscribers called in subscription order. A subscriber bound to an owner is dropped
// as soon as that owner is destroyed; the returned id unsubscribes by hand.

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Lifetime.hpp"

namespace brv {

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    int connect(const Lifetime* owner, Slot slot) {
        int id = nextId_++;
        slots_.push_back({id, LifeWatch(owner), std::move(slot)});
        return id;
    }
    int connect(Slot slot) { return connect(nullptr, std::move(slot)); }

    void disconnect(int id) {
        for (auto& s : slots_)
            if (s.id == id) s.slot = nullptr;
    }
    void clear() { slots_.clear(); }

    void emit(Args... args) {
        // Subscribers may connect or disconnect while being called: walk a stable count and
        // skip the emptied entries, then compact.
        size_t count = slots_.size();
        ++depth_;
        for (size_t i = 0; i < count; ++i) {
            if (!slots_[i].slot || !slots_[i].owner.alive()) continue;
            auto call = slots_[i].slot;  // the entry may move if a subscriber connects
            call(args...);
        }
        if (--depth_ == 0) compact();
    }

    size_t size() const {
        return std::count_if(slots_.begin(), slots_.end(),
                             [](const Entry& e) { return e.slot && e.owner.alive(); });
    }

private:
    struct Entry {
        int id = 0;
        LifeWatch owner;
        Slot slot;
    };

    void compact() {
        std::erase_if(slots_, [](const Entry& e) { return !e.slot || !e.owner.alive(); });
    }

    std::vector<Entry> slots_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace brv
