// The rating stars of a club and the next edition of a cup named by the cup picker's hint.

#include <gtest/gtest.h>

#include <string>

#include "ui/pickers/CupEdition.hpp"
#include "ui/pickers/TeamStarBar.hpp"

namespace brv {
namespace {

// f full, h half, e empty, star by star.
std::string stars(int rating) {
    TeamStarBar bar;
    std::string out;
    for (int i = 0; i < TeamStarBar::kStars; ++i) {
        const std::string& picture = bar.starPicture(i, rating);
        out += picture == bar.fullStar ? 'f' : picture == bar.halfStar ? 'h' : 'e';
    }
    return out;
}

TEST(TeamStarBar, TwoPointsAStarAndAnOddRatingEndsOnAHalfStar) {
    struct Case {
        int rating;
        const char* shown;
    } cases[] = {{-3, "eeeee"}, {0, "eeeee"}, {1, "heeee"},  {2, "feeee"},
                 {7, "fffhe"},  {9, "ffffh"}, {10, "fffff"}, {14, "fffff"}};
    for (const Case& c : cases) EXPECT_EQ(stars(c.rating), c.shown) << "rating " << c.rating;
}

TEST(CupEdition, NextYearFollowsTheIntervalAndSaysWhenNoneIsLeft) {
    auto cup = [](int start, int interval) {
        CupVO c;
        c.startYear = start;
        c.intervalYear = interval;
        return c;
    };
    struct Case {
        int start, interval, year;
        std::optional<int> next;
    } cases[] = {
        {2018, 4, 2019, 2022},  // a world cup every four years
        {2018, 4, 2022, 2022},
        {2018, 4, 2035, 2038},          // beyond ten years ahead: still the true year
        {2030, 4, 2019, 2030},          // not started yet
        {2020, 0, 2019, 2020},          // a single edition still to come
        {2020, 0, 2021, std::nullopt},  // a single edition that is over
        {2020, -1, 2025, 2025},         // every year
        {2020, -1, 2010, 2020},
        {2018, 50, 2019, 2068},  // far beyond the ten years the old search looked at
    };
    for (const Case& c : cases)
        EXPECT_EQ(CupEdition::nextCupYear(cup(c.start, c.interval), c.year), c.next)
            << c.start << " every " << c.interval << " from " << c.year;
}

}  // namespace
}  // namespace brv
