#pragma once
// Names the folder of each kind of storage a configuration may live in.

#include <filesystem>

namespace brv {

template <class T>
class IPathResolver {
public:
    virtual ~IPathResolver() = default;
    virtual std::filesystem::path GetPath(const T& storageType) const = 0;
    virtual T Default() const = 0;
};

}  // namespace brv
