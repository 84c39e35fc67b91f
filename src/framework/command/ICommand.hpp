#pragma once
// Something that starts with an argument list.

#include <any>
#include <vector>

namespace brv {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void OnStart(const std::vector<std::any>& args) = 0;
};

}  // namespace brv
