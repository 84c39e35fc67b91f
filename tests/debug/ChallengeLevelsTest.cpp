// Every challenge level of the shipped table is won by one stored input, played through the
// whole kick scene as a user plays it: the drag on the pitch, then the tap on the enlarged ball.
// A row holds the kicks of its level in order (a cross or a pass to the teammate first, then
// his shot); a dribble level has none, its slider is let go as the fill shows in the zone.
// When a level or the play changes so that its input no longer wins, find a new one with the
// test player and write it here.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "debug/autoplay/KickTestPlayer.hpp"
#include "kick/level/LevelManager.hpp"

namespace brv::test {
namespace {

// The wind's heading is drawn when the table is read, after the attempt's seed is set.
constexpr uint64_t kSeed = 7;
constexpr int kLevels = 40;

struct StoredKick {
    float dirX, dirZ;          // the kick's heading on the pitch
    float power;               // share of a full drag
    float contactX, contactY;  // on the enlarged ball, -1..1, up positive
};

struct LevelInput {
    int level;
    std::vector<StoredKick> kicks;
};

const std::vector<LevelInput> kInputs = {
    {1, {{0.188847408f, 0.982006431f, 0.614764035f, 0.0284816362f, -0.0356121287f}}},
    {2, {{-0.277160674f, 0.960823536f, 0.638641238f, -0.037372455f, -0.0119527057f}}},
    {3, {{0.0f, 1.0f, 0.642857143f, 0.0f, -0.4296875f}}},
    {4, {{0.314978272f, 0.949098825f, 0.65192759f, -0.0161783658f, -0.00393114239f}}},
    {5, {}},
    {6,
     {{0.868019581f, -0.496530116f, 0.511579096f, -0.00666488707f, -0.149999976f},
      {-0.152507946f, 0.98830229f, 0.674221158f, 0.0470953025f, 0.02904943f}}},
    {7, {{-0.222773105f, 0.974870324f, 0.450131983f, -0.0169613622f, -0.449999988f}}},
    {8, {{0.394672573f, 0.918821871f, 0.559149384f, 0.02904943f, -0.397255421f}}},
    {9, {{0.185177073f, 0.982705235f, 0.540029228f, 0.0284816362f, 0.264387876f}}},
    {10,
     {{-0.965557039f, 0.260191441f, 0.471098125f, -0.0161783658f, -0.449999988f},
      {-0.780744135f, 0.62485081f, 0.5f, -0.0267011635f, 0.0470953025f}}},
    {11, {{-0.131707117f, 0.991288722f, 0.48178193f, -0.0194393545f, -0.0664811134f}}},
    {12, {{0.143857658f, 0.989598393f, 0.785225987f, -0.0462398008f, -0.25462082f}}},
    {13, {{-0.43181178f, 0.90196377f, 0.469769597f, -0.00393114239f, -0.449999988f}}},
    {14,
     {{-0.927142024f, -0.374710262f, 0.527493775f, 0.0453792028f, -0.149999976f},
      {-0.677937746f, 0.735119283f, 0.577703357f, -0.02914772f, -0.0194393545f}}},
    {15, {}},
    {16, {{-0.162640482f, 0.986685395f, 0.383999944f, -0.0447026379f, -0.376701146f}}},
    {17, {{-0.219219312f, 0.975675583f, 0.721050978f, -0.0462398008f, 0.0453792028f}}},
    {18, {{0.185177073f, 0.982705235f, 0.540029228f, 0.0284816362f, 0.264387876f}}},
    {19,
     {{0.879288197f, -0.476290196f, 0.508134425f, -0.00666488707f, -0.149999976f},
      {-0.292204052f, 0.956355989f, 0.700180948f, 0.0470953025f, 0.02904943f}}},
    {20, {}},
    {21, {{0.414767206f, 0.909927666f, 0.558565319f, 0.02904943f, -0.397255421f}}},
    {22, {{0.222773105f, 0.974870324f, 0.450131983f, -0.0448284745f, -0.449999988f}}},
    {23,
     {{0.999837697f, -0.0180196576f, 0.537208319f, -0.0486480668f, -0.187424824f},
      {-0.76949352f, 0.638654709f, 0.66410774f, 0.0246662553f, -0.0641248226f}}},
    {24, {{-0.212022334f, 0.977264822f, 0.687562346f, -0.0119527057f, -0.0169613622f}}},
    {25, {}},
    {26, {{-0.389123619f, 0.921185672f, 0.413794965f, -0.0194393545f, -0.366481125f}}},
    {27, {{0.185177073f, 0.982705235f, 0.540029228f, 0.0284816362f, 0.264387876f}}},
    {28,
     {{-0.885103643f, -0.465394139f, 0.510643005f, 0.0717173368f, -0.428105444f},
      {0.337727934f, 0.941243827f, 0.718852103f, -0.0329683796f, -0.0468812063f},
      {-0.329728901f, 0.944075644f, 0.47511965f, -0.0053217886f, -0.00778673217f}}},
    {29, {{-0.0939937681f, 0.995572865f, 0.784275293f, 0.0453792028f, -0.277589291f}}},
    {30, {}},
    {31, {{0.389244616f, 0.921134472f, 0.529428899f, 0.00413107127f, -0.36768508f}}},
    {32, {{-0.546721399f, 0.837314606f, 0.526557863f, -0.0182638131f, -0.449999988f}}},
    {33,
     {{-0.999371648f, 0.0354464352f, 0.559191704f, -0.115340173f, -0.228160366f},
      {-0.557863474f, 0.829932749f, 0.364477277f, 0.0232379958f, -0.146086097f}}},
    {34, {{0.372873873f, 0.927882016f, 0.48178193f, 0.0466345586f, -0.345247746f}}},
    {35, {}},
    {36, {{-0.0112354755f, 0.999936938f, 0.78176254f, 0.0110208392f, -0.326701164f}}},
    {37,
     {{0.920759439f, -0.390130877f, 0.505961359f, 0.0110208392f, -0.449999988f},
      {-0.500006735f, 0.866021514f, 0.615527868f, -0.0289806351f, 0.0389471017f},
      {0.572866023f, 0.819649041f, 0.5f, 0.0173987187f, -0.0402446315f}}},
    {38, {{0.185177073f, 0.982705235f, 0.540029228f, 0.0284816362f, 0.264387876f}}},
    {39, {{-0.119333453f, 0.992854238f, 0.519199908f, 0.00154287741f, -0.351866603f}}},
    {40, {}},
};

std::vector<KickShotChoice> shotsOf(const LevelInput& row) {
    std::vector<KickShotChoice> shots;
    for (const StoredKick& k : row.kicks)
        shots.push_back(
            {glm::normalize(glm::vec3(k.dirX, 0.0f, k.dirZ)), k.power, {k.contactX, k.contactY}});
    return shots;
}

}  // namespace

TEST(ChallengeLevels, EveryLevelIsWonWithItsStoredInput) {
    ASSERT_EQ(kInputs.size(), static_cast<size_t>(kLevels));
    KickTestPlayer player(KickPlayCase::challenge(1, kLevels));
    for (size_t i = 0; i < kInputs.size(); ++i) {
        const LevelInput& row = kInputs[i];
        ASSERT_EQ(row.level, static_cast<int>(i) + 1);
        player.storeShots(static_cast<int>(i), shotsOf(row));
        const KickAttemptOutcome out = player.play(static_cast<int>(i), kSeed);
        EXPECT_TRUE(out.won) << "level " << row.level << ": " << out.reason;
        EXPECT_TRUE(out.fault.empty()) << "level " << row.level << ": " << out.fault;
        // The stored kicks are all taken: none is left over, none made up by the player.
        EXPECT_EQ(out.shots.size(), row.kicks.size()) << "level " << row.level;
    }
}

// The introduction teaches one control a level; later pages mix every camera and kind of kick,
// with walls and wind.
TEST(ChallengeLevels, TableTeachesFirstThenVaries) {
    LevelManager& table = LevelManager::instance();
    ASSERT_GE(table.maxLevels(), kLevels);
    for (int level = 1; level <= 5; ++level) {
        auto data = table.getDataByLevel(level);
        ASSERT_TRUE(data) << level;
        EXPECT_EQ(data->tuto, level);
        EXPECT_EQ(data->page(), 1);
    }
    std::set<int> cameras, kinds;
    int walls = 0, windy = 0;
    for (int level = 6; level <= kLevels; ++level) {
        auto data = table.getDataByLevel(level);
        ASSERT_TRUE(data) << level;
        EXPECT_EQ(data->tuto, 0) << level;
        cameras.insert(static_cast<int>(data->camType));
        kinds.insert(static_cast<int>(data->kickType));
        walls += data->playerWallNum > 0;
        windy += data->wind > 0.0f;
    }
    EXPECT_EQ(cameras.size(), 5u);
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_GE(walls, 8);
    EXPECT_GE(windy, 12);
}

}  // namespace brv::test
