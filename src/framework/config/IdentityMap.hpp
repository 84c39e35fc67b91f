#pragma once
// Keeps exactly one instance per key: a later copy of an item is merged into the instance
// already kept, so every holder of a key shares that one instance.

#include <memory>
#include <string>
#include <unordered_map>

namespace brv {

template <class T>
class IdentityMap {
public:
    virtual ~IdentityMap() = default;

    // The instance kept for the item's key: the item itself, or the earlier one it was merged
    // into.
    std::shared_ptr<T> Add(std::shared_ptr<T> item) {
        std::string key = MakeKey(*item);
        auto [at, added] = _items.try_emplace(std::move(key), item);
        if (!added) Merge(*at->second, *item);
        return at->second;
    }
    void Remove(const std::string& key) { _items.erase(key); }
    // std::out_of_range for a key that is not kept.
    std::shared_ptr<T> Get(const std::string& key) const { return _items.at(key); }
    bool Contains(const std::string& key) const { return _items.contains(key); }

protected:
    virtual std::string MakeKey(const T& item) const = 0;
    virtual void Merge(T& currentItem, const T& updatedItem) = 0;

private:
    std::unordered_map<std::string, std::shared_ptr<T>> _items;
};

}  // namespace brv
