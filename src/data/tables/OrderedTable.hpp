#pragma once
// The records of a loaded table by key, in table order. A later row with a key already present
// replaces the earlier record but keeps its place, so lists follow the first appearance.

#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brv {

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<>>
class OrderedTable {
public:
    void put(const Key& key, Value value) {
        auto [it, added] = index_.try_emplace(key, values_.size());
        if (added) {
            values_.push_back(std::move(value));
            return;
        }
        values_[it->second] = std::move(value);
    }

    // Adds the records in order, each under key(record).
    template <class KeyOf>
    void putAll(std::vector<Value> records, KeyOf key) {
        for (Value& value : records) {
            Key k = key(value);
            put(k, std::move(value));
        }
    }

    // The record under key, added empty at the end when the key is new.
    Value& slot(const Key& key) {
        auto [it, added] = index_.try_emplace(key, values_.size());
        if (added) values_.emplace_back();
        return values_[it->second];
    }

    template <class K>
    const Value* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &values_[it->second];
    }

    const std::vector<Value>& values() const { return values_; }
    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    void clear() {
        values_.clear();
        index_.clear();
    }

private:
    std::vector<Value> values_;
    std::unordered_map<Key, size_t, Hash, Equal> index_;
};

// Lets string-keyed tables be searched with a string_view without a copy.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

}  // namespace brv
