// The one order of the season's offers: expected clubs first, each group as listed.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/contract/OfferOrder.hpp"

namespace brv {
namespace {

std::vector<int> teamsOf(const OfferOrder::Offers& offers) {
    std::vector<int> out;
    for (const auto& o : offers) out.push_back(o->team);
    return out;
}

LeagueStatusVO careerWith(std::vector<int> offers, std::vector<int> expected) {
    LeagueStatusVO vo;
    for (int team : offers) {
        auto offer = std::make_shared<PendingContractVO>();
        offer->team = team;
        vo.pendingContracts.push_back(offer);
    }
    vo.expectTeams = std::move(expected);
    return vo;
}

TEST(OfferOrderTest, ExpectedClubsComeFirstAndEachGroupKeepsItsOrder) {
    struct Case {
        std::vector<int> offers, expected, order;
    };
    for (const Case& c : {
             Case{{1, 2, 3}, {}, {1, 2, 3}},
             Case{{1, 2, 3}, {3}, {3, 1, 2}},
             // several expected clubs, one of them without an offer
             Case{{5, 7, 1, 9, 4}, {9, 42, 7}, {7, 9, 5, 1, 4}},
             Case{{8, 6}, {6, 8}, {8, 6}},
         }) {
        EXPECT_EQ(teamsOf(OfferOrder::ordered(careerWith(c.offers, c.expected))), c.order);
    }
}

// An order that calls an expected offer "before" every offer, itself and other expected ones
// included, is no strict weak order, and a sort may read past the list with it. Many expected
// offers in a long list are where that shows.
TEST(OfferOrderTest, ManyExpectedOffersInALongListKeepEveryOfferOnce) {
    std::vector<int> offers, expected;
    for (int team = 1; team <= 200; ++team) {
        offers.push_back(team);
        if (team % 3 != 0) expected.push_back(team);
    }
    LeagueStatusVO vo = careerWith(offers, expected);
    vo.pendingContracts.insert(vo.pendingContracts.begin() + 5, nullptr);  // a damaged entry
    auto order = teamsOf(OfferOrder::ordered(vo));
    ASSERT_EQ(order.size(), 200u);
    auto firstOther = std::find_if(order.begin(), order.end(), [](int t) { return t % 3 == 0; });
    EXPECT_EQ(firstOther - order.begin(), static_cast<long>(expected.size()));
    EXPECT_TRUE(std::is_sorted(order.begin(), firstOther));
    EXPECT_TRUE(std::is_sorted(firstOther, order.end()));
}

}  // namespace
}  // namespace brv
