// Automatic play through the real season rules: a career in slot 0 with the fixed club, every
// own match won, one summary and one transfer a season, the season rolled over; and the two
// rules it adds of its own, the forced scores and the choice of the next contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>

#include "base/log/Log.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "data/career/RoundRecordsSums.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "debug/autoplay/AutoPlay.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"

namespace brv::test {
namespace {

constexpr const char* kMark = ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>  ";

class AutoPlayRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("brv-autoplay-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        engine_.setPlatform(std::make_unique<FixedPlatformServices>(dir_));
        engine_.setSettings(std::make_unique<Settings>(dir_ / "settings.json"));
        Random::seed(7);
        listener_ = log::addListener([this](log::Level level, std::string_view msg) {
            if (level == log::Level::Info && msg.starts_with(kMark))
                lines_.emplace_back(msg.substr(std::string_view(kMark).size()));
        });
    }
    void TearDown() override {
        log::removeListener(listener_);
        SaveLeagueThread::finishAll();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Steps frames until done() holds or a minute of wall time has passed: the round-end
    // workers book a week on a thread, which takes more frames the faster frames run.
    template <class Done>
    void stepUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done() && std::chrono::steady_clock::now() < deadline) engine_.step();
    }

    // Plays until that many seasons have ended; false when they did not within the frames.
    bool play(int seasons) {
        GameObject* object = engine_.createObject("AutoPlay");
        object->addComponent<SkipMatchComp>();
        auto* autoPlay = object->addComponent<AutoPlay>();
        autoPlay->seasonsToPlay = seasons;
        autoPlay->onFinished = [this] { finished_ = true; };
        autoPlay->onSeasonEnd = [this](int) {
            clubs_.push_back(CookieForLeague::currentLeagueData()->myTeam);
        };
        stepUntil([this] { return finished_; });
        player_ = autoPlay;
        return finished_;
    }

    int count(std::string_view prefix) const {
        int n = 0;
        for (const auto& l : lines_) n += l.starts_with(prefix) ? 1 : 0;
        return n;
    }

    Engine engine_;
    std::filesystem::path dir_;
    std::vector<std::string> lines_;
    std::vector<int> clubs_;  // the club after each season end
    AutoPlay* player_ = nullptr;
    bool finished_ = false;
    int listener_ = 0;
};

TEST_F(AutoPlayRun, PlaysSeasonsThroughTheRulesAndWritesOneSummaryEach) {
    // Another career in slot 0 before: automatic play replaces it.
    ASSERT_TRUE(WorldSimulator::initLeague(0, 1, 10000, "Earlier Career"));
    ASSERT_TRUE(play(2));
    EXPECT_TRUE(GameConfig::AUTO_PLAY());
    EXPECT_EQ(CookieForLeague::current_league_name(), CookieForLeague::getNameBySlotIndex(0));

    EXPECT_EQ(count("League:"), 2);
    EXPECT_EQ(count("joined club "), 2);
    EXPECT_EQ(count("season end "), 2);
    // The summary comes before the offers, and the season end after them.
    const auto at = [&](std::string_view prefix) {
        return std::find_if(lines_.begin(), lines_.end(),
                            [&](const std::string& l) { return l.starts_with(prefix); }) -
               lines_.begin();
    };
    EXPECT_LT(at("League:"), at("joined club "));
    EXPECT_LT(at("joined club "), at("season end 1"));
    EXPECT_EQ(player_->leagueOrderForTest(), 2);

    // Both seasons are in the slot's history, the first with the fixed club, every league
    // match of it won.
    SaveLeagueThread::finishAll();
    auto history = CookieForHistory::getHistory(0);
    ASSERT_TRUE(history.has_value());
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ(history->front().team, AutoPlay::kTeam);
    EXPECT_EQ(history->front().teamOrder, 1);
    EXPECT_GT(sumGoals(history->front().roundRecords), 0);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->season, 3);
}

TEST_F(AutoPlayRun, TheSkipperRefusesWhileAWeekIsBeingClosedAndCallsBackAtTheEnd) {
    ASSERT_TRUE(WorldSimulator::initLeague(0, AutoPlay::kTeam, AutoPlay::kNation, "Skip Test"));
    QuickSimulateMatchUtil::initRandom();
    GameObject* object = engine_.createObject("Skipper");
    auto* skipper = object->addComponent<SkipMatchComp>();
    int calls = 0;
    ASSERT_TRUE(HandleEndOfLeagueRoundThread::run(std::nullopt, 1, {}, false, false));
    EXPECT_FALSE(skipper->simNextMatch([&] { ++calls; }));
    stepUntil([] { return !HandleEndOfLeagueRoundThread::instance(); });
    ASSERT_TRUE(skipper->simNextMatch([&] { ++calls; }));
    stepUntil([&] { return calls == 1; });
    EXPECT_EQ(calls, 1);

    // A finished year: the step only reports it and calls back.
    CookieForLeague::currentLeagueData()->round = 1000;
    CookieForLeague::currentLeagueData()->cupStatus.clear();
    ASSERT_TRUE(skipper->simNextMatch([&] { ++calls; }));
    engine_.step();
    engine_.step();
    EXPECT_EQ(calls, 2);
}

TEST(ForcedScores, AClearWinWithEveryScoreOfItsRangeAtHomeAndAway) {
    Random::seed(3);
    using Scores = std::set<std::pair<int, int>>;
    for (bool home : {true, false}) {
        Scores league, cup;
        for (int i = 0; i < 500; ++i) {
            int team1 = -1, team2 = -1;
            SkipMatchComp::forceLeagueScore(home, team1, team2);
            league.insert(home ? std::pair{team1, team2} : std::pair{team2, team1});
            SkipMatchComp::forceCupScore(home, team1, team2);
            cup.insert(home ? std::pair{team1, team2} : std::pair{team2, team1});
        }
        EXPECT_EQ(league, (Scores{{3, 0}, {3, 1}, {4, 0}, {4, 1}})) << home;
        EXPECT_EQ(cup, (Scores{{2, 0}, {2, 1}, {3, 0}, {3, 1}})) << home;
    }
    // The home side draws first wherever the club plays, so a seed gives the same week.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Random::seed(seed);
        const int first = Random::range(0, 2), second = Random::range(0, 2);
        Random::seed(seed);
        int team1 = -1, team2 = -1;
        SkipMatchComp::forceLeagueScore(false, team1, team2);
        EXPECT_EQ(std::pair(team1, team2), std::pair(first, second + 3)) << seed;
    }
}

TEST(NextContract, OwnClubAtOrBelowTheChanceElseTheLastOffer) {
    LeagueStatusVO vo;
    vo.myTeam = 45;
    EXPECT_EQ(AutoPlay::pickNextContract(vo, 0.0f), nullptr);
    for (int team : {45, 12, 80}) {
        vo.pendingContracts.push_back(std::make_shared<PendingContractVO>());
        vo.pendingContracts.back()->team = team;
    }
    EXPECT_EQ(AutoPlay::pickNextContract(vo, 0.65f)->team, 45);
    EXPECT_EQ(AutoPlay::pickNextContract(vo, 0.0f)->team, 45);
    EXPECT_EQ(AutoPlay::pickNextContract(vo, 0.66f)->team, 80);
    EXPECT_EQ(AutoPlay::pickNextContract(vo, 1.0f)->team, 80);
    vo.myTeam = 7;  // no offer of his own club: the last one
    EXPECT_EQ(AutoPlay::pickNextContract(vo, 0.1f)->team, 80);
}

}  // namespace
}  // namespace brv::test
