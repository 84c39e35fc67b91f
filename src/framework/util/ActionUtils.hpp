#pragma once
// Calls an action only when it is set.

#include <functional>
#include <utility>

namespace brv {

class ActionUtils {
public:
    template <class... Args>
    static void SafeInvoke(const std::function<void(Args...)>& action, Args... args) {
        if (action) action(std::forward<Args>(args)...);
    }
};

}  // namespace brv
