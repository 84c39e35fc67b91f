/*
 * Checks the shared table of 500 values, the cursor each sequence moves through it, and the ways a
 * seed becomes a starting cursor. The fixture replaces the uniform source with a counter, so a
 * value read reveals its index, and some tests put in their own source before the table is first
 * used. Table and sources are shared by all sequences, so tests reset them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "base/random/Randomor.hpp"

namespace brv {
namespace {

// Table value i is i / 1000, so a value read tells the index it came from.
class RandomorTest : public testing::Test {
protected:
    void SetUp() override {
        Randomor::reset();
        Randomor::setUniformSource([this] { return static_cast<float>(next_++) / 1000.0f; });
    }
    // The uniform source captures this fixture, so the shared state is reset before the fixture
    // goes away.
    void TearDown() override { Randomor::reset(); }

    static std::vector<int> indexes(Randomor& r, int count) {
        std::vector<int> read;
        // Adding 0.5 before the cast undoes float error: a product slightly below 7 still gives
        // index 7.
        for (int i = 0; i < count; ++i)
            read.push_back(static_cast<int>(r.random() * 1000.0f + 0.5f));
        return read;
    }
    void career(int stateSum) {
        Randomor::setStateSource([stateSum] { return std::optional<int>(stateSum); });
    }

    int next_ = 0;
};

TEST_F(RandomorTest, CursorWrapsToTheStartOfTheTable) {
    struct Case {
        int seed;
        std::vector<int> read;
    };
    // A seed within the table is the first index read, and a negative one counts by its absolute
    // value.
    const Case cases[] = {
        {5, {5, 6, 7}},         {498, {498, 499, 0, 1}}, {499, {499, 0, 1}},
        {1234, {234, 0, 1, 2}},  // a cursor past the table restarts at 0 after one value
        {-7, {7, 8}},           {INT_MIN, {148, 0}},  // |INT_MIN| = 2147483648, which is 148 modulo
                                                      // 500
    };
    for (const Case& c : cases) {
        Randomor r(c.seed);
        EXPECT_EQ(indexes(r, static_cast<int>(c.read.size())), c.read) << c.seed;
    }
    EXPECT_EQ(Randomor::randomValues().size(), 500u);
    EXPECT_EQ(next_, 500);  // filled once for all sequences
}

TEST_F(RandomorTest, RealSeedIsRoundedHalfToEvenAndAddsTheStateNumber) {
    career(10);
    struct Case {
        float seed;
        int64_t cursor;
    };
    // The state number is added before the sign is dropped: -30 + 10 = -20 gives cursor 20, not
    // 40. The halves go to the even neighbour, so 2.5 gives 2 + 10 and 3.5 gives 4 + 10.
    for (Case c : {Case{2.5f, 12}, Case{3.5f, 14}, Case{-30.0f, 20}, Case{0.4f, 10}}) {
        EXPECT_EQ(Randomor(c.seed).cursor(), c.cursor) << c.seed;
    }
}

TEST_F(RandomorTest, StateNumberFoldsIntoTheTable) {
    struct Case {
        int stateSum;
        int startValue;
        int seed;
    };
    // The sum is taken modulo 500, so 1003 + 2 = 1005 gives 5 and 499 + 1 gives 0. A negative sum
    // gives 0, unlike a negative seed, which keeps its absolute value.
    for (Case c : {Case{1003, 2, 5}, Case{499, 1, 0}, Case{-7, 0, 0}, Case{-1500, 0, 0}}) {
        career(c.stateSum);
        Randomor::startValue = c.startValue;
        EXPECT_EQ(Randomor::randomSeed(), c.seed) << c.stateSum << "+" << c.startValue;
    }
}

TEST_F(RandomorTest, WithoutACareerTheStateNumberIsAFreshDraw) {
    // One draw per call, scaled by the table size: 0.5 * 500 = 250, while 1.0 would give 500 and
    // is held at 499.
    std::vector<float> draws = {0.5f, 1.0f, 0.0f};
    size_t at = 0;
    Randomor::setUniformSource([&] { return draws[at++]; });
    EXPECT_EQ(Randomor::randomSeed(), 250);
    EXPECT_EQ(Randomor::randomSeed(), 499);  // a draw of exactly 1 stays in the table
    EXPECT_EQ(Randomor::randomSeed(), 0);
}

TEST_F(RandomorTest, RangesMapTheTableValue) {
    std::vector<float> table(500, 0.0f);
    table[0] = 1.0f;
    table[1] = 0.5f;
    table[2] = 0.25f;
    size_t at = 0;
    // The table is filled once from this source, so the seeds below choose which prepared value is
    // read first.
    Randomor::setUniformSource([&] { return table[at++]; });
    struct Case {
        int seed, min, max, result;
    };
    const Case cases[] = {
        {0, 0, 10, 9},                  // a value of 1 stays below max
        {1, 0, 10, 5}, {2, -3, 3, -2},  // -3 + trunc(1.5)
        {3, 4, 8, 4},                   // a value of 0 gives min
        {1, 5, 5, 5},                   // empty range: min
        {1, 9, 2, 9},                   // reversed range: min
    };
    for (const Case& c : cases) {
        Randomor r(c.seed);
        EXPECT_EQ(r.Range(c.min, c.max), c.result) << c.min << ".." << c.max;
    }
    Randomor r(0);
    // The float range includes its max, unlike the int range; the next read takes 0.5 and gives 2
    // + 0.5 * 2 = 3.
    EXPECT_FLOAT_EQ(r.Range(-48.0f, -18.0f), -18.0f);  // value 1: max itself
    EXPECT_FLOAT_EQ(r.Range(2.0f, 4.0f), 3.0f);
    Randomor empty(1);
    EXPECT_EQ(empty.Range(5, 5), 5);
    EXPECT_EQ(empty.cursor(), 2);  // an empty range still uses up its value
}

TEST(Randomor, SameSeedAndStateRepeatWithinARunAndAcrossResets) {
    Randomor::reset();
    Randomor::setStateSource([] { return std::optional<int>(42); });
    std::vector<float> first, second, afterReset;
    Randomor a(3.0f), b(3.0f);
    // More reads than the table holds, so the comparison also covers the wrap.
    for (int i = 0; i < 600; ++i) first.push_back(a.random());
    for (int i = 0; i < 600; ++i) second.push_back(b.random());
    EXPECT_EQ(first, second);
    // The table is built anew after this, so equal values show that the default source repeats
    // itself too.
    Randomor::reset();
    Randomor::setStateSource([] { return std::optional<int>(42); });
    Randomor c(3.0f);
    for (int i = 0; i < 600; ++i) afterReset.push_back(c.random());
    EXPECT_EQ(first, afterReset);
    for (float v : Randomor::randomValues()) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    Randomor::reset();
}

}  // namespace
}  // namespace brv
