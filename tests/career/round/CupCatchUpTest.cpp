// The hub's cup catch-up: due cup rounds without the player are played and closed at once,
// those with him are left for his match.
#include <gtest/gtest.h>

#include "career/CareerFixture.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"
#include "data/tables/league/CupVO.hpp"

namespace brv::test {
namespace {

class CupCatchUpTest : public CareerFixture {
protected:
    // The first running cup whose first round the player plays in (or not).
    std::shared_ptr<CupStatusVO> firstCup(bool withMe) {
        for (const auto& cup : CookieForLeague::currentLeagueData()->cupStatus)
            if (SimulateNoMeCupsBeforeRoundCommand::playsIn(*cup, cup->round) == withMe) return cup;
        return nullptr;
    }
    void goToWeekOf(const CupStatusVO& cup) {
        CookieForLeague::currentLeagueData()->round =
            CupSimulator::getLeagueRoundByCupRound(cup.round, *cup.info());
    }
};

TEST_F(CupCatchUpTest, ADueRoundWithoutThePlayerIsPlayedAndClosed) {
    newCareer();
    auto cup = firstCup(false);
    ASSERT_TRUE(cup);
    goToWeekOf(*cup);
    const int before = cup->round;
    const auto savedAt = std::filesystem::last_write_time(slotFile());
    SimulateNoMeCupsBeforeRoundCommand().excute(true);
    SaveLeagueThread::finishAll();
    EXPECT_EQ(cup->round, before + 1);
    EXPECT_NE(std::filesystem::last_write_time(slotFile()), savedAt);
}

TEST_F(CupCatchUpTest, ADueRoundOfThePlayersSideIsLeftForHisMatch) {
    // A new career at a club that a first-year cup draws.
    auto first = newCareer();
    int entrant = 0;
    for (const auto& c : first->cupStatus)
        if (!c->info()->isNationalMatch && !entrant) entrant = c->teamsStatus.front()->id;
    ASSERT_NE(entrant, 0);
    auto team = TeamsConfigProxy::instance().getTeamVOByID(entrant);
    ASSERT_TRUE(WorldSimulator::initLeague(0, entrant, team->nationID, "Ana Kolar"));
    auto cup = firstCup(true);
    ASSERT_TRUE(cup);
    goToWeekOf(*cup);
    const int before = cup->round;
    SimulateNoMeCupsBeforeRoundCommand().excute(true);
    EXPECT_EQ(cup->round, before);
}

}  // namespace
}  // namespace brv::test
