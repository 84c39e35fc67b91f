#pragma once
// A career whose player wears one pair of shoes, for the kick scene's shoe effects, and the
// free kick of a career match to try them in.

#include <memory>

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"

namespace brv::test {

inline constexpr int kAimingShoes = 6;
inline constexpr int kSuperPowerShoes = 17;

inline void wearShoes(int shoesId) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = 1;
    career->round = 5;
    career->myLeagueIndex = LeagueConfProxy::instance().getLeagueVOList().front().index;
    career->addItem(shoesId);
    career->addUsingItem(shoesId);
    CookieForLeague::setCurrentLeagueData(career);
}

// A generated free kick of a career match (the match itself is the caller's).
inline void leagueFreeKick() {
    LevelDataCondition c;
    c.kickType = KickType::FREEKICK;
    LeagueLevelManager::generate(c);
    GameSession::mode = GameMode::LEAGUE;
}

}  // namespace brv::test
