/*
 * Forwards achievement reports to two callbacks held in file-level state, putting kPrefix before
 * the short name, and drops a report whose callback is empty.
 */
#include "career/player/CareerAchievements.hpp"

#include "engine/core/GlobalState.hpp"

namespace brv {
namespace {
CareerAchievements::Unlock unlockFn;
CareerAchievements::Increase increaseFn;
// Initialising this constant registers the reset; after a reset, wire() has to be called again
// before reports get through.
const bool kRegistered = GlobalState::add("CareerAchievements", [] {
    unlockFn = nullptr;
    increaseFn = nullptr;
});
}  // namespace

void CareerAchievements::unlock(const std::string& name) {
    if (unlockFn) unlockFn(kPrefix + name);
}

void CareerAchievements::increase(const std::string& name, int num) {
    if (increaseFn) increaseFn(kPrefix + name, num);
}

void CareerAchievements::wire(Unlock unlock, Increase increase) {
    unlockFn = std::move(unlock);
    increaseFn = std::move(increase);
}

}  // namespace brv
