// The match skipper over a real career, one step at a time: every own league week and cup
// match won clearly, a cup round due without the player closed in a step of its own before his
// league match of that week, and weeks without his match left to the round skipper, whose end
// alone ends the step.
#include <gtest/gtest.h>

#include <mutex>

#include "base/log/Log.hpp"
#include "career/CareerFixture.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "support/CupCareer.hpp"

namespace brv::test {
namespace {

constexpr std::string_view kLeagueWeek = "Round end ";
constexpr std::string_view kMyCup = "+++++++++++++++++++++++cup ";
constexpr std::string_view kCupWithoutMe =
    "!!!!!!!!!!!!!!!!!!!!!!!+++++++++++++++++++++skip no user cup ";

class SkipStepTest : public CareerFixture {
protected:
    SkipStepTest() {
        // The round-end workers log from their threads too.
        listener_ = log::addListener([this](log::Level level, std::string_view msg) {
            std::lock_guard lock(mutex_);
            if (level == log::Level::Info) lines_.emplace_back(msg);
        });
        skipper_ = engine_->createObject("Skipper")->addComponent<SkipMatchComp>();
    }
    ~SkipStepTest() override { log::removeListener(listener_); }

    // Asks for one step and waits for its callback; the information lines it logged.
    std::vector<std::string> step() {
        {
            std::lock_guard lock(mutex_);
            lines_.clear();
        }
        const int before = calls_;
        EXPECT_TRUE(skipper_->simNextMatch([this] { ++calls_; }));
        EXPECT_TRUE(waitUntil([&] { return calls_ > before; }));
        EXPECT_EQ(calls_, before + 1);
        std::lock_guard lock(mutex_);
        return lines_;
    }
    static const std::string* line(const std::vector<std::string>& lines, std::string_view prefix) {
        for (const auto& l : lines)
            if (l.starts_with(prefix)) return &l;
        return nullptr;
    }
    static int weeksOf(const LeagueStatusVO& vo) {
        return LeagueConfProxy::instance().getLeagueVOByIndex(vo.myLeagueIndex)->totalRounds;
    }

    SkipMatchComp* skipper_ = nullptr;
    int calls_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
    int listener_ = 0;
};

TEST_F(SkipStepTest, ASeasonOfStepsWinsEveryOwnMatchAndClosesCupsWithoutMeFirst) {
    auto career = newCareer();
    CupSimulator::initCup();
    auto myCup = clubCup();  // a new career is in no cup: his club takes an entrant's place
    ASSERT_NE(myCup, nullptr);
    int leagueWeeks = 0, myCupMatches = 0, cupsWithoutMe = 0;
    for (int i = 0; i < 200 && career->round <= weeksOf(*career); ++i) {
        const int round = career->round;
        const size_t played = career->records.size();
        const std::vector<std::string> lines = step();
        if (const std::string* cup = line(lines, kCupWithoutMe)) {
            // The cup's round is closed; his league match of the week waits for the next step.
            ++cupsWithoutMe;
            EXPECT_EQ(career->round, round) << *cup;
            EXPECT_EQ(career->records.size(), played);
        } else if (line(lines, kMyCup)) {
            ++myCupMatches;
            auto mine = CupSimulator::myTeamStatus(myCup->cupID);
            ASSERT_TRUE(mine && !mine->simpleRoundRecords.empty());
            const SimpleRoundRecords& r = mine->simpleRoundRecords.back();
            EXPECT_TRUE(r.myTeamGoals >= 2 && r.myTeamGoals <= 3 && r.opponentGoals <= 1)
                << r.myTeamGoals << ":" << r.opponentGoals;
        } else {
            ASSERT_NE(line(lines, kLeagueWeek), nullptr) << "step " << i << " at week " << round;
            ++leagueWeeks;
            EXPECT_EQ(career->round, round + 1);
            ASSERT_EQ(career->records.size(), played + 1);
            const RoundRecords& r = career->records.back();
            EXPECT_TRUE(r.myTeamGoals >= 3 && r.myTeamGoals <= 4 && r.opponentGoals <= 1)
                << "week " << round << " " << r.myTeamGoals << ":" << r.opponentGoals;
        }
    }
    EXPECT_EQ(leagueWeeks, weeksOf(*career));
    EXPECT_GT(myCupMatches, 0);
    EXPECT_GT(cupsWithoutMe, 0);
}

TEST_F(SkipStepTest, AWeekWithoutMyMatchEndsOnlyWhenTheRoundSkipperReportsBack) {
    auto career = newCareer(16);
    const int mine = weeksOf(*career);
    ASSERT_LT(mine, LeagueConfProxy::instance().maxRounds());
    for (int w = 1; w <= mine; ++w) ASSERT_TRUE(closeWeek());
    ASSERT_TRUE(skipper_->simNextMatch([this] { ++calls_; }));
    engine_->step();  // the step waits a frame, then hands the weeks to the round skipper
    engine_->step();
    EXPECT_NE(SkipNoMeRound::instance(), nullptr);
    EXPECT_EQ(calls_, 0);
    ASSERT_TRUE(waitUntil([this] { return calls_ == 1; }));
    EXPECT_EQ(SkipNoMeRound::instance(), nullptr);
    EXPECT_EQ(career->round, LeagueConfProxy::instance().maxRounds() + 1);
    std::lock_guard lock(mutex_);
    EXPECT_NE(line(lines_, "Skiping no me round " + std::to_string(mine + 1)), nullptr);
    EXPECT_NE(line(lines_, "skiped to round " + std::to_string(career->round)), nullptr);
}

}  // namespace
}  // namespace brv::test
