/*
 * Keeps one opener for the whole program and passes won moments to it; a later install replaces
 * the earlier one.
 */
#include "match/kick/WonMomentLink.hpp"

#include "engine/core/GlobalState.hpp"

namespace brv {
namespace {

WonMomentLink::Opener g_opener;

const bool registered = GlobalState::add("WonMomentLink", [] { g_opener = nullptr; });

}  // namespace

void WonMomentLink::announce(bool isGoal, bool isPass, bool isDribble) {
    if (g_opener) g_opener(isGoal, isPass, isDribble);
}

void WonMomentLink::install(Opener opener) { g_opener = std::move(opener); }

}  // namespace brv
