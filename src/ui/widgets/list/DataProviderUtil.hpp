#pragma once
// Turns any list of records into the data form of a SimpleVList: a new list of values in order.

#include <any>
#include <memory>
#include <vector>

namespace brv {

using DataProvider = std::vector<std::any>;

class DataProviderUtil {
public:
    template <class T>
    static std::shared_ptr<DataProvider> getDataProvier(const std::vector<T>& source) {
        auto out = std::make_shared<DataProvider>();
        out->reserve(source.size());
        for (const T& element : source) out->emplace_back(element);
        return out;
    }
    // Null for no list.
    template <class T>
    static std::shared_ptr<DataProvider> getDataProvier(const std::vector<T>* source) {
        return source ? getDataProvier(*source) : nullptr;
    }
};

}  // namespace brv
