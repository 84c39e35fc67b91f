#pragma once
// The loaded career for the economy rules, or null with a logged error naming the caller: a
// rule reached without a career is a wiring fault, never a crash.

#include "data/career/LeagueStatusVO.hpp"

namespace brv {

LeagueStatusVO* loadedCareer(const char* caller);

}  // namespace brv
