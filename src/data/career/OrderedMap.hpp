#pragma once
// A dictionary that iterates in the order keys were first inserted; the career's per-league
// team records keep their order through a save and a load. Replacing a value keeps its place.
// Lookups are linear: a career holds a few dozen leagues.

#include <algorithm>
#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>
#include <utility>
#include <vector>

namespace brv {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    // The value under the key, or null.
    V* find(const K& key) {
        auto it = locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    // The value under the key; a missing key is appended with a default value.
    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        return entries_.emplace_back(key, V{}).second;
    }
    bool erase(const K& key) {
        auto it = locate(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(entries_);
    }

private:
    typename std::vector<Entry>::iterator locate(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};

}  // namespace brv
