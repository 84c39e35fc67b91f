#pragma once
// Deep copies of record graphs that keep shared records shared: a record reached twice in the
// original is one copy reached twice in the result. A record type whose own fields refer to
// other records gives itself a cloneRefs(RecordCloner&) that replaces them by their copies.

#include <memory>
#include <unordered_map>
#include <vector>

namespace brv {

class RecordCloner {
public:
    template <class T>
    std::shared_ptr<T> operator()(const std::shared_ptr<T>& record) {
        if (!record) return nullptr;
        auto seen = copies_.find(record.get());
        if (seen != copies_.end()) return std::static_pointer_cast<T>(seen->second);
        auto copy = std::make_shared<T>(*record);
        copies_.emplace(record.get(), copy);
        if constexpr (requires { copy->cloneRefs(*this); }) copy->cloneRefs(*this);
        return copy;
    }

    // Replaces each entry by its copy, in place.
    template <class T>
    void all(std::vector<std::shared_ptr<T>>& records) {
        for (auto& r : records) r = (*this)(r);
    }

private:
    std::unordered_map<const void*, std::shared_ptr<void>> copies_;
};

}  // namespace brv
