#pragma once
// What the framework raises for a misuse by its caller: a wrong class, a bad argument, an empty
// sequence where an item was required. Game code logs problems instead and goes on.

#include <stdexcept>
#include <string>

namespace brv {

class FrameworkError : public std::runtime_error {
public:
    explicit FrameworkError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace brv
