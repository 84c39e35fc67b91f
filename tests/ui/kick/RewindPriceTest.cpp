// The price of a rewind by rewinds made, season, round, shoe and fixture, and when the offer
// gives up by itself.
#include <gtest/gtest.h>

#include <vector>

#include "ui/kick/RewindPrice.hpp"

namespace brv::test {
namespace {

// Leaves `retries` at its default, so a caller that wants rewinds already made sets them
// afterwards.
RewindPrice league(int season, int round, bool shoe = false, int gems = 100) {
    RewindPrice p;
    p.league = true;
    p.season = season;
    p.round = round;
    p.freeRewindShoe = shoe;
    p.careerGems = gems;
    return p;
}

// The price is taken by value, so its own `retries` can serve as the loop counter without touching
// the caller's copy.
std::vector<int> prices(RewindPrice p, int rewinds) {
    std::vector<int> out;
    for (p.retries = 0; p.retries < rewinds; ++p.retries) out.push_back(p.needUseNum());
    return out;
}

TEST(RewindPrice, RisesWithTheRewindsBySeasonRoundShoeAndFixture) {
    struct Case {
        const char* name;
        RewindPrice price;
        std::vector<int> expected;  // for 0, 1, 2, ... rewinds made
    };
    // Season 1, round 2 is free in a league, so an academy price of 1, 2, 3 shows that neither
    // counts without `league` set.
    RewindPrice academy;
    academy.season = 1;
    academy.round = 2;
    // Early rounds and the shoe would each make the first rewind free, yet the event match must
    // still charge 1.
    RewindPrice event = league(1, 2, true);
    event.eventMatch = true;
    const std::vector<Case> cases = {
        {"first season, early rounds: free", league(1, 2), {0, 0, 0, 0, 0, 0}},
        {"rounds 4 to 10: every other rewind", league(1, 5), {0, 1, 0, 2, 0, 3}},
        {"the shoe: first free, one rewind fewer", league(1, 5, true), {0, 0, 1, 0, 2}},
        {"round 11 on", league(1, 11), {1, 2, 3}},
        {"second season", league(2, 5), {1, 2, 3, 4}},
        {"second season with the shoe", league(2, 5, true), {0, 1, 2, 3}},
        {"an event match ignores season and shoe", event, {1, 2, 3}},
        {"an academy run", academy, {1, 2, 3}},
    };
    // The length of `expected` sets how many rewinds are priced, so rows can differ in length.
    for (const Case& c : cases)
        EXPECT_EQ(prices(c.price, int(c.expected.size())), c.expected) << c.name;
}

TEST(RewindPrice, GivesUpAfterFiveFreeRewindsOrAtAPriceAPoorCareerCannotPay) {
    // The price is 0 at both counts, so only the number of rewinds can tip the answer.
    RewindPrice early = league(1, 2);
    early.retries = 4;
    EXPECT_FALSE(early.tooManyRetry());
    early.retries = 5;
    EXPECT_TRUE(early.tooManyRetry()) << "five free rewinds made";

    // Even 25 gems would cover a price of 3, so giving up here depends on how poor the career is,
    // not on whether it can pay.
    RewindPrice dear = league(1, 8, false, 25);
    dear.retries = 5;  // price 3
    ASSERT_EQ(dear.needUseNum(), 3);
    EXPECT_TRUE(dear.tooManyRetry());
    dear.careerGems = 30;
    EXPECT_FALSE(dear.tooManyRetry()) << "a career with 30 gems may pay";

    // Ten gems cover both prices; the limit lies between 5 and 6.
    RewindPrice later = league(1, 15, false, 10);
    later.retries = 4;  // price 5
    EXPECT_FALSE(later.tooManyRetry());
    later.retries = 5;  // price 6
    EXPECT_TRUE(later.tooManyRetry());
    later.round = 21;
    EXPECT_FALSE(later.tooManyRetry()) << "past round 20 any price is offered";
    // Having no gems at all is not by itself a reason to give up in the second season.
    EXPECT_FALSE(league(2, 5, false, 0).tooManyRetry());
}

}  // namespace
}  // namespace brv::test
