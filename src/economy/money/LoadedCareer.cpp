/*
 * Takes the current career from CookieForLeague and returns a non-owning pointer, which callers
 * must test before use.
 */
#include "economy/money/LoadedCareer.hpp"

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"

namespace brv {

LeagueStatusVO* loadedCareer(const char* caller) {
    LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
    if (!career) log::error("{}: no career is loaded", caller);
    return career;
}

}  // namespace brv
