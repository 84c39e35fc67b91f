#pragma once
// Every static holder (instances, sessions, caches) registers how to reset itself here, so
// one call gives a test a fresh process state.

#include <functional>
#include <string>

namespace brv {

class GlobalState {
public:
    // Returns true, so a holder can register from a namespace-scope initialiser.
    static bool add(std::string name, std::function<void()> reset);
    static void resetAll();
};

}  // namespace brv
