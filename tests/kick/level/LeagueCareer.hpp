#pragma once
// A career on the shipped world's first league, early in its first season, as the league level
// generator needs one.

#include <memory>

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"

namespace brv::test {

inline void leagueCareer() {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = 1;
    career->round = 5;
    career->myLeagueIndex = LeagueConfProxy::instance().getLeagueVOList().front().index;
    CookieForLeague::setCurrentLeagueData(career);
}

}  // namespace brv::test
