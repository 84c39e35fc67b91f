/*
 * Holds the active screens in a function-local static, built on first use, so current has an
 * object to return even before install was called.
 */
#include "career/round/RoundScreens.hpp"

#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {
std::unique_ptr<RoundScreens>& installed() {
    static std::unique_ptr<RoundScreens> screens = std::make_unique<RoundScreens>();
    return screens;
}
const bool registered = GlobalState::add("RoundScreens", [] { RoundScreens::install(nullptr); });
}  // namespace

RoundScreens& RoundScreens::current() { return *installed(); }

// The previous screens are destroyed here, so a reference taken from current must not be kept
// across this call.
void RoundScreens::install(std::unique_ptr<RoundScreens> screens) {
    installed() = screens ? std::move(screens) : std::make_unique<RoundScreens>();
}

}  // namespace brv
