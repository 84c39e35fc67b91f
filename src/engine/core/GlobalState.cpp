/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "engine/core/GlobalState.hpp"

#include <vector>

namespace brv {
namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
};
// Built on first use, so static initialisers in other files can register in any order.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}
}  // namespace

bool GlobalState::add(std::string name, std::function<void()> reset) {
    entries().push_back({std::move(name), std::move(reset)});
    return true;
}

void GlobalState::resetAll() {
    for (auto& e : entries()) e.reset();
}

}  // namespace brv
