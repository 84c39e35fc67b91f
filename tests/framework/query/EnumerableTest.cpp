/*
 * Pins down the exact results of the query functions, above all for empty input, duplicates,
 * negative counts and overflow. The functions take a sequence and return a new vector or a single
 * value, so each test compares results with literals. Concepts check at compile time which
 * sequences and key types are accepted. Where a predicate is passed, a counter in it shows how
 * many items were visited.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <list>
#include <set>
#include <string>

#include "framework/query/Enumerable.hpp"

namespace brv::fwtest {

namespace q = QueryTools::Enumerable;
using Ints = std::vector<int>;

// Operations that read by position refuse sequences without positions at compile time.
template <class R>
concept Countable = requires(const R& r) {
    // Turns "does this call compile" into a bool, so that the static_asserts can also demand that
    // a call is rejected.
    q::Count(r);
};
template <class R>
concept Concatenable = requires(const Ints& a, const R& r) {
    q::Concat(a, r);
};
// K is the type of the sort key, and K{} merely supplies a value of it. NoOrder has no comparison
// operators, so sorting by it must be rejected.
template <class K>
concept Orderable = requires(const Ints& a) {
    q::OrderBy(a, [](int) { return K{}; });
};
struct NoOrder {};
static_assert(Countable<Ints> && !Countable<std::set<int>> && !Countable<std::list<int>>);
static_assert(Concatenable<Ints> && !Concatenable<std::set<int>>);
static_assert(Orderable<int> && !Orderable<NoOrder>);

TEST(EnumerableTest, SetOperationsKeepTheDuplicatesOfTheFirst) {
    Ints a{1, 1, 2}, b{2, 3, 3};
    // All of the first list is kept, duplicates included. From the second only unseen values are
    // added, so 2 is skipped and 3 comes once.
    EXPECT_EQ(q::Union(a, b), (Ints{1, 1, 2, 3}));
    EXPECT_EQ(q::Concat(a, b), (Ints{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(q::Except(a, b), (Ints{1, 1}));
    EXPECT_EQ(q::Intersect(a, b), (Ints{2}));
    std::set<int> walkable{3, 1};
    // The set walks in sorted order, giving 1, 3 before the second list. Only the second argument
    // has to offer positions.
    EXPECT_EQ(q::Concat(walkable, b), (Ints{1, 3, 2, 3, 3})) << "the first may be any sequence";
}

TEST(EnumerableTest, BuildingGivesFreshListsAndLeavesTheInputAlone) {
    Ints source{3, 1, 2};
    Ints copy = q::ToList(source);
    copy.push_back(9);
    EXPECT_EQ(source, (Ints{3, 1, 2}));
    EXPECT_EQ(q::Where(source, [](int v) { return v != 1; }), (Ints{3, 2}));
    EXPECT_EQ(q::Select(source, [](int v) { return std::to_string(v); }),
              (std::vector<std::string>{"3", "1", "2"}));
    // Ints(v, v) with parentheses means v copies of v, so 3, 1, 2 become 3,3,3 then 1 then 2,2.
    EXPECT_EQ(q::SelectMany(source, [](int v) { return Ints(v, v); }), (Ints{3, 3, 3, 1, 2, 2}));
    EXPECT_EQ(q::OrderBy(source, [](int v) { return v; }), (Ints{1, 2, 3}));
    EXPECT_EQ(q::OrderByDescending(source, [](int v) { return v; }), (Ints{3, 2, 1}));
    // A negative count skips nothing, while Repeat treats a negative count as an error.
    EXPECT_EQ(q::Skip(source, -1), source);
    EXPECT_EQ(q::Skip(source, 1), (Ints{1, 2}));
    EXPECT_TRUE(q::Skip(source, 3).empty());
    EXPECT_EQ(q::Repeat(7, 2), (Ints{7, 7}));
    EXPECT_TRUE(q::Repeat(7, 0).empty());
    EXPECT_THROW(q::Repeat(7, -1), FrameworkError);
}

TEST(EnumerableTest, CastKeepsEmptyValuesAsNullAndOfTypeDropsThem) {
    int seven = 7;
    std::vector<std::any> items{&seven, std::any{}, std::string("x")};
    // The string cannot become an int*, so the whole cast fails. The empty value alone would not
    // have caused that.
    EXPECT_THROW(q::Cast<int*>(items), std::bad_any_cast);
    items.pop_back();
    // With the string gone, the empty value is kept as a null pointer, so positions still match
    // the input.
    EXPECT_EQ(q::Cast<int*>(items), (std::vector<int*>{&seven, nullptr}));
    items.push_back(std::string("x"));
    // OfType leaves out whatever does not hold the type, the empty value included, and does not
    // throw.
    EXPECT_EQ(q::OfType<int*>(items), (std::vector<int*>{&seven}));
    EXPECT_EQ(q::OfType<std::string>(items), (std::vector<std::string>{"x"}));
}

TEST(EnumerableTest, PickingFailsOrDefaultsOnEmptyAndTooManyItems) {
    Ints empty, one{5}, three{4, 5, 6};
    EXPECT_THROW(q::First(empty), FrameworkError);
    EXPECT_THROW(q::Last(empty), FrameworkError);
    EXPECT_EQ(q::FirstOrDefault(std::array<int, 0>{}), 0);
    EXPECT_EQ(q::LastOrDefault(three), 6);
    EXPECT_EQ(q::SingleOrDefault(one), 5);
    EXPECT_EQ(q::SingleOrDefault(empty), 0);
    // Written out by hand because EXPECT_THROW cannot check the message. ADD_FAILURE catches the
    // case where nothing is thrown.
    try {
        q::SingleOrDefault(three);
        ADD_FAILURE();
    } catch (const FrameworkError& e) {
        EXPECT_STREQ(e.what(), "IList count > 1");
    }
    int calls = 0;
    // The first item already matches, yet the predicate runs for all three. Predicates with side
    // effects or high cost should expect that.
    EXPECT_EQ(q::First(three, [&](int v) { return ++calls, v == 4; }), 4);
    EXPECT_EQ(calls, 3) << "the predicate forms filter everything first";
    std::set<int> walk{1, 2, 3};
    // A set has no index, so the position is counted along the walk: 1, 2, 3 puts 3 at position 2.
    EXPECT_EQ(q::ElementAt(walk, 2), 3);
    EXPECT_THROW(q::ElementAt(walk, -1), FrameworkError);
    EXPECT_THROW(q::ElementAt(walk, 3), FrameworkError);
    // With a predicate Count accepts a set, although the plain form is rejected for it above.
    EXPECT_EQ(q::Count(walk, [](int) { return true; }), 3);
}

TEST(EnumerableTest, TestsStopAtTheFirstItemThatSettlesThem) {
    Ints v{1, 2, 3};
    int seen = 0;
    EXPECT_TRUE(q::Any(v, [&](int x) { return ++seen, x == 1; }));
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(q::Any(Ints{}));
    // Nothing contradicts the condition in an empty list, so the answer is true even for a
    // predicate that always says no.
    EXPECT_TRUE(q::All(Ints{}, [](int) { return false; }));
    EXPECT_FALSE(q::All(v, [](int x) { return x < 2; }));
    EXPECT_TRUE(q::Contains(v, 3));
    EXPECT_EQ(q::IndexOf(v, 2), 1);
    EXPECT_EQ(q::IndexOf(v, 9), -1);
}

TEST(EnumerableTest, AggregatesStartFromFixedValues) {
    std::vector<float> none;
    EXPECT_EQ(q::Min(none), std::numeric_limits<float>::infinity());
    // The start value is the lowest finite float and not minus infinity, unlike Min, which starts
    // from plus infinity.
    EXPECT_EQ(q::Max(none), -3.4028235e38f);
    EXPECT_EQ(q::Min(Ints{}), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value has
    // no direct int literal.
    EXPECT_EQ(q::Max(Ints{}), -2147483647 - 1);
    // Averaging nothing divides zero by zero, which gives NaN and not an error.
    EXPECT_TRUE(std::isnan(q::Average(none, [](float f) { return f; })));
    // The sum wraps around on overflow: one more than the largest int gives the smallest.
    EXPECT_EQ(q::Sum(Ints{2147483647, 1}, [](int v) { return v; }), -2147483647 - 1);
    EXPECT_FLOAT_EQ(q::Average(std::vector<float>{1, 2}, [](float f) { return f; }), 1.5f);
    std::vector<float> withNan{2.0f, std::nanf(""), 1.0f};
    // A comparison with NaN is false, so NaN never replaces the running minimum: 2 stays, then 1
    // takes over.
    EXPECT_EQ(q::Min(withNan), 1.0f);
    EXPECT_EQ(q::Aggregate(Ints{1, 2, 3}, std::plus<>{}), 6);
    // 0 * 1 * 2 * 3 stays 0. A product needs the form with an explicit start, as in the next line.
    EXPECT_EQ(q::Aggregate(Ints{1, 2, 3}, std::multiplies<>{}), 0) << "the start is 0";
    EXPECT_EQ(q::Aggregate(Ints{1, 2, 3}, 1, std::multiplies<>{}), 6);
}

}  // namespace brv::fwtest
