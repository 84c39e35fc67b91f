// Small inputs from outside the game that once broke one of the replay layer's readers (found
// by the harnesses in fuzz/). Each must now be read or refused quietly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/cloud/GoodReplaysConfProxy.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// Upload times far beyond any clock once overflowed the score the list is sorted by.
TEST(OutsideInputs, CuratedListWithTimesAgesAwaySortsByScore) {
    const std::string list =
        "<Replays>"
        "<replay><id>past</id><like>0</like><time>-1.5e99</time></replay>"
        "<replay><id>now</id><like>5</like><time>86400</time></replay>"
        "<replay><id>future</id><like>-3</like><time>1.5e99</time></replay>"
        "</Replays>";
    std::optional<std::vector<ReplayItem>> items =
        GoodReplaysConfProxy::instance().getReplayByXML(list);
    ASSERT_TRUE(items);
    std::vector<std::string> order;
    for (const ReplayItem& item : *items) order.push_back(item.id);
    EXPECT_EQ(order, (std::vector<std::string>{"future", "now", "past"}));
    EXPECT_EQ(GoodReplaysConfProxy::score((*items)[1]), 105);
}

}  // namespace
}  // namespace brv::test
