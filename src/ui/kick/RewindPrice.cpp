#include "ui/kick/RewindPrice.hpp"

#include <algorithm>

#include "career/session/LeagueSession.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
constexpr int kFreeRounds = 3;        // first-season rounds where every rewind is free
constexpr int kHalfPriceRounds = 10;  // first-season rounds that charge every other rewind
constexpr int kFreeRetriesLimit = 4;  // free rewinds after which the offer gives up
constexpr int kPoorGems = 30;         // a career below this many gems is spared dear prices
constexpr int kDearEarly = 3;         // gems that count as dear up to round 10
constexpr int kDearLater = 6;         // and up to round 20
constexpr int kLaterRounds = 20;
}  // namespace

RewindPrice RewindPrice::current() {
    RewindPrice p;
    p.retries = GameSession::retryTime;
    p.league = GameSession::mode == GameMode::LEAGUE;
    const auto& evo = LeagueSession::instance().evo();
    p.eventMatch = evo && evo->isEvent();
    p.freeRewindShoe = static_cast<bool>(ShoesBuff::freeRewind);
    if (const auto& career = CookieForLeague::currentLeagueData()) {
        p.season = career->season;
        p.round = career->round;
        p.careerGems = career->gems;
    }
    return p;
}

int RewindPrice::needUseNum() const {
    if (eventMatch || !league) return retries + 1;
    if (retries == 0 && freeRewindShoe) return 0;
    const int r = freeRewindShoe ? std::max(0, retries - 1) : retries;
    if (season >= 2 || round > kHalfPriceRounds) return r + 1;
    if (round <= kFreeRounds) return 0;
    return r % 2 == 1 ? (r + 1) / 2 : 0;
}

bool RewindPrice::tooManyRetry() const {
    const int price = needUseNum();
    if (price == 0 && retries > kFreeRetriesLimit) return true;
    if (season != 1 || careerGems >= kPoorGems) return false;
    return (round <= kHalfPriceRounds && price >= kDearEarly) ||
           (round <= kLaterRounds && price >= kDearLater);
}

}  // namespace brv
