/*
 * Checks the framework's small helpers for text, numbers, dates, enums, arrays, colours, plane
 * vectors, callbacks and files against values worked out beforehand. The enum tests read the
 * member list that EnumMembers gives for Kit, and the date tests build their inputs and expected
 * results with at(). No test needs another to run before it; the file test writes, rewrites and
 * then removes one file in the temp directory.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <random>

#include "base/file/AtomicFile.hpp"
#include "framework/util/ActionUtils.hpp"
#include "framework/util/ArrayUtils.hpp"
#include "framework/util/ColorUtils.hpp"
#include "framework/util/DateUtils.hpp"
#include "framework/util/EnumUtils.hpp"
#include "framework/util/FileUtils.hpp"
#include "framework/util/FrameworkError.hpp"
#include "framework/util/MathUtil.hpp"
#include "framework/util/StringUtil.hpp"
#include "framework/util/VectorUtils.hpp"

namespace brv {

enum class Kit { Home, Away, Third };
struct HomeKitPicture {};

template <>
struct EnumMembers<Kit> {
    // The order here is the order GetValues and Next are held to, with Next wrapping from the last
    // entry to the first. Home alone carries attributes, so Away can show what a member without a
    // description returns.
    static std::vector<EnumMember<Kit>> list() {
        return {{Kit::Home,
                 "Home",
                 {std::make_shared<DescriptionAttribute>("home colours"),
                  std::make_shared<TypedFieldAttribute>(&ClassInfo::of<HomeKitPicture>())}},
                {Kit::Away, "Away"},
                {Kit::Third, "Third"}};
    }
};

namespace {

using namespace std::chrono;

// Counts from midnight of the given local day, so no time zone enters into a comparison. at(2026,
// 1, 1, 9, 5, 7, 120) is 09:05:07.120 on that day.
DateTime at(int y, unsigned m, unsigned d, int h, int min = 0, int s = 0, int ms = 0) {
    return DateTime(local_days(year(y) / month(m) / day(d))) + hours(h) + minutes(min) +
           seconds(s) + milliseconds(ms);
}

TEST(StringUtilTest, OrdinalsShortTextsAndSplits) {
    struct Case {
        int n;
        const char* text;
    };
    // The last two digits decide before the last one does: 111 ends in 11 and takes "th", while 21
    // ends in 1 and takes "st". Zero and negative numbers come back without an ending.
    for (Case c : {Case{1, "1st"},
                   {2, "2nd"},
                   {3, "3rd"},
                   {4, "4th"},
                   {11, "11th"},
                   {12, "12th"},
                   {13, "13th"},
                   {21, "21st"},
                   {111, "111th"},
                   {0, "0"},
                   {-3, "-3"}})
        EXPECT_EQ(StringUtil::ToStringWithOrdinal(c.n), c.text) << c.n;
    EXPECT_EQ(StringUtil::SplitStringByMaxChars("abcde", 5), "abcde");
    EXPECT_EQ(StringUtil::SplitStringByMaxChars("abcdef", 5), "abcde...");
    // Empty fields are kept, also after a closing separator: three commas give four fields.
    EXPECT_EQ(StringUtil::Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    // Of two bracketed parts the last is returned; a text without the marks comes back whole.
    EXPECT_EQ(StringUtil::SplitStringByStartEnd("x[a][b]y", "[", "]"), "b");
    EXPECT_EQ(StringUtil::SplitStringByStartEnd("plain", "[", "]"), "plain");
    EXPECT_EQ(StringUtil::SplitOnCapitals("PlayerIDCard2"), "Player ID Card 2");
    EXPECT_EQ(StringUtil::ToStringWithDecimalPlaces(2.5, 2), "2.50");
}

TEST(MathUtilTest, WeightedDrawsFollowTheirWeights) {
    std::mt19937_64 generator(5);
    std::array<int, 3> table{1, 0, 3};
    std::array<int, 3> drawn{};
    // The weights add up to 4, so of 8000 draws about 2000 fall on index 0 and 6000 on index 2, a
    // ratio of 3.
    for (int i = 0; i < 8000; ++i) ++drawn[MathUtil::randomWithProbabilityTable(generator, table)];
    EXPECT_EQ(drawn[1], 0);
    EXPECT_NEAR(static_cast<double>(drawn[2]) / drawn[0], 3.0, 0.3);
    std::array<int, 3> zeros{};
    // With no weight at all in the range there is nothing to draw by, and its first index is
    // returned.
    EXPECT_EQ(MathUtil::randomWithProbabilityTable(generator, 1, 2, zeros), 1);
    EXPECT_EQ(MathUtil::randomWithProbabilityTable(generator, 1, 1, table), 1);

    for (int i = 0; i < 200; ++i) {
        int v = MathUtil::random(2, 4);
        EXPECT_TRUE(v >= 2 && v <= 4);
        float f = MathUtil::random(1.0f, 2.0f, generator);
        EXPECT_TRUE(f >= 1.0f && f < 2.0f);
    }
    EXPECT_EQ(MathUtil::sign(0.0), 1);
    EXPECT_EQ(MathUtil::sign(-0.5), -1);
    EXPECT_EQ(MathUtil::IntToHex(0x0ABCu), "ABC");
    EXPECT_EQ(MathUtil::HexToInt("ff"), 255u);
    EXPECT_THROW(MathUtil::HexToInt("0xff"), FrameworkError);
}

TEST(DateUtilsTest, WeeksEndsAndTimesOfDay) {
    DateTime wednesdayNoon = at(2026, 12, 30, 12, 0, 0, 250);
    // 30 December 2026 is a Wednesday and the week ends at the coming Saturday. The hour is
    // cleared but the 250 ms stay.
    EXPECT_EQ(DateUtils::GetTimeForEndWeek(wednesdayNoon), at(2027, 1, 2, 0, 0, 0, 250));
    // Asked on a Saturday, it moves on a full week to the 9th instead of answering with the same
    // day.
    EXPECT_EQ(DateUtils::GetTimeForEndWeek(at(2027, 1, 2, 10)), at(2027, 1, 9, 0));
    EXPECT_EQ(DateUtils::FirstDateOfWeek(wednesdayNoon, Monday), at(2026, 12, 28, 0));
    EXPECT_EQ(DateUtils::FirstDateOfWeek(at(2026, 12, 28, 9), Monday), at(2026, 12, 28, 0));
    EXPECT_EQ(DateUtils::LastDateOfWeek(wednesdayNoon, Monday), at(2027, 1, 3, 23, 59, 59, 999));
    EXPECT_EQ(DateUtils::GetNextWeekday(wednesdayNoon, Wednesday), wednesdayNoon);
    EXPECT_EQ(DateUtils::GetNextWeekday(wednesdayNoon, Tuesday), wednesdayNoon + days(6));

    // Closing zeros of the fraction are dropped, so 120 ms prints as ".12" and 0 ms prints no
    // point at all.
    EXPECT_EQ(DateUtils::ToHHmmssFFF(at(2026, 1, 1, 9, 5, 7, 120)), "09:05:07.12");
    EXPECT_EQ(DateUtils::ToHHmmssFFF(at(2026, 1, 1, 9, 5, 7)), "09:05:07");
    EXPECT_EQ(DateUtils::Tommss(at(2026, 1, 1, 9, 5, 7)), "05:07");
    // A difference is again a DateTime, counted from calendarStart(). One day and 3:04:05 prints
    // as 27 hours, since the hours are not wrapped at 24; a negative difference stops at
    // calendarStart().
    DateTime span = DateUtils::SubstractPositive(at(2026, 1, 2, 3, 4, 5), at(2026, 1, 1, 0));
    EXPECT_EQ(DateUtils::ToAHAHmmss(span), "27:04:05");
    EXPECT_EQ(DateUtils::SubstractPositive(at(2026, 1, 1, 0), at(2026, 1, 2, 0)),
              DateUtils::calendarStart());
    EXPECT_EQ(DateUtils::Min(span, span), span);
}

TEST(EnumUtilsTest, MembersTheirMarksAndTheirOrder) {
    EXPECT_EQ(EnumUtils::Next(Kit::Third), Kit::Home);
    EXPECT_EQ(EnumUtils::Next(Kit::Home), Kit::Away);
    EXPECT_EQ(EnumUtils::GetValues<Kit>(), (std::vector<Kit>{Kit::Home, Kit::Away, Kit::Third}));
    ASSERT_NE(EnumUtils::GetDescription(Kit::Home), nullptr);
    EXPECT_EQ(*EnumUtils::GetDescription(Kit::Home), "home colours");
    EXPECT_EQ(EnumUtils::GetDescription(Kit::Away), nullptr);
    EXPECT_EQ(EnumUtils::GetCorrespondingType(Kit::Home), &ClassInfo::of<HomeKitPicture>());
    // A value outside the list yields null, not an exception.
    EXPECT_EQ(EnumUtils::GetCorrespondingType(static_cast<Kit>(9)), nullptr);
    EXPECT_TRUE(EnumUtils::HasAttribute<DescriptionAttribute>(Kit::Home));
    Kit drawn = EnumUtils::Random<Kit>();
    EXPECT_TRUE(drawn == Kit::Home || drawn == Kit::Away || drawn == Kit::Third);
}

TEST(ArrayUtilsTest, SeededShufflesRepeatAndRemovalsShift) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    ArrayUtils::Shuffle(a, 42u);
    ArrayUtils::Shuffle(b, 42u);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(
        std::is_permutation(a.begin(), a.end(), std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}.begin()));
    std::vector<int> v{1, 2, 3, 4};
    EXPECT_EQ(ArrayUtils::RemoveAt(v, 1), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(v.size(), 4u);
    ArrayUtils::RemoveAtInPlace(v, 3);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(ArrayUtils::RemoveAtInPlace(v, 3), std::out_of_range);
    EXPECT_EQ(ArrayUtils::SubArray(v, 1, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(ArrayUtils::IndexOf(v, 3), 2);
    EXPECT_EQ(ArrayUtils::IndexOf(v, 9), -1);
}

TEST(ColorAndVectorTest, HexColoursAndPlaneGeometry) {
    EXPECT_EQ(ColorUtils::ColorToHex({255, 197, 49, 10}), "FFC5310A");
    glm::vec4 c = ColorUtils::HexToColor("FFC5310A");
    EXPECT_FLOAT_EQ(c.g, 197.0f / 255.0f);
    EXPECT_THROW(ColorUtils::HexToColor("FFC531"), FrameworkError);
    EXPECT_THROW(ColorUtils::HexToColor("FFC531ZZ"), FrameworkError);

    float num = 0;
    // The dot product 4 over the axis's squared length 4 gives num = 1, and the point is the axis
    // times num. For an axis of length zero that would be 0/0, so the zero vector is expected
    // there instead.
    EXPECT_EQ(VectorUtils::Project2({2, 3}, {2, 0}, num), glm::vec2(2, 0));
    EXPECT_FLOAT_EQ(num, 1.0f);
    EXPECT_EQ(VectorUtils::Project2({2, 3}, {0, 0}, num), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(VectorUtils::TwoPointsAngle({0, 0}, {0, 5}), 90.0f);
    EXPECT_EQ(VectorUtils::PointByAngleAndDistance({0, 0}, 0.0f, 2.5f), glm::vec2(2, 0))
        << "halves go to the even neighbour";
    float nan = std::nanf("");
    // NaN does not equal itself under ==, so the comparison has to treat two NaN parts as a match.
    // The z of 7 is left out.
    EXPECT_TRUE(VectorUtils::EqualsByVector2(glm::vec3(nan, 1, 7), glm::vec2(nan, 1)));
    int calls = 0;
    ActionUtils::SafeInvoke(std::function<void(int)>([&](int n) { calls += n; }), 2);
    // Calling an empty std::function throws std::bad_function_call, so it has to be skipped; calls
    // keeps the 2 from the line before.
    ActionUtils::SafeInvoke(std::function<void(int)>(), 2);
    EXPECT_EQ(calls, 2);
}

TEST(FileUtilsTest, DigestsAndJoinedPaths) {
    auto file = std::filesystem::temp_directory_path() / "brv-md5-test.txt";
    writeFileAtomic(file, "The quick brown fox jumps over the lazy dog");
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(file), "9e107d9d372bb6826bd81d3542a419d6");
    writeFileAtomic(file, std::string(64, 'a'));  // exactly one block: padding takes another
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(file), "014842d480b571495a4a0363793f7367");
    std::filesystem::remove(file);
    // A file that is gone gives an empty digest instead of an exception.
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(file), "");
    EXPECT_EQ(FileUtils::CombinePath({"a", "b", "c.txt"}), std::filesystem::path("a/b/c.txt"));
    EXPECT_THROW(FileUtils::CombinePath({}), FrameworkError);
}

}  // namespace
}  // namespace brv
