// The kits of the next match: the clash rules, each seeing what the rules before it left, and
// the decision that fills undecided kits from the clubs and the career's custom kit, afresh for
// a new career.
#include <gtest/gtest.h>

#include "career/CareerFixture.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "career/session/NextMatchKits.hpp"

namespace brv::test {
namespace {

TEST(NextMatchKitsTest, ClashRulesGiveTheOpponentAContrastingKit) {
    struct Case {
        bool national;
        int mine;
        int theirs;
        int expected;
    };
    const Case cases[] = {
        {false, 8, 8, 14},                          // same kit, and the usual change kit is taken
        {false, 5, 5, 8},                           // same kit
        {false, 4, 18, 14},                         // both light
        {false, 1, 27, 8},     {false, 12, 5, 5},   // no rule: kept
        {false, 12, 22, 14},   {false, 9, 13, 10},  // only the later, wider set holds both
        {false, 8, 29, 1},     {false, 3, 3, 8},  // same gives 8, which no later rule pairs with 3
        {true, 114, 101, 108}, {true, 108, 108, 114},
        {true, 105, 105, 114},  // same gives 108, which the later rule still finds alike
        {true, 103, 107, 107},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextMatchKits::resolveClash(c.national, c.mine, c.theirs), c.expected)
            << c.mine << " against " << c.theirs << (c.national ? " (national)" : "");
}

class NextMatchKitsCareerTest : public CareerFixture {
protected:
    NextMatchKitsCareerTest() {
        LeagueClothesSession::myKit = 5;  // left over from an earlier career
        LeagueClothesSession::enemeyKit = 6;
        career = newCareer();
    }
    EncounterVO fixtureAgainst(int opponent) const {
        return EncounterVO{.team1 = opponent, .team2 = career->myTeam, .leagueIndex = "x"};
    }
    std::shared_ptr<LeagueStatusVO> career;
};

TEST_F(NextMatchKitsCareerTest, UndecidedKitsComeFromTheClubsAndTheCustomKit) {
    const TeamVO* rival = nullptr;
    for (const auto& team : TeamsConfigProxy::instance().getTeamList())
        if (team->id != career->myTeam && team->kit != 7 && team->kit != 16) rival = team.get();
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(LeagueClothesSession::myKit, 0);  // a new career decides afresh
    EXPECT_EQ(LeagueClothesSession::enemeyKit, 0);
    career->customTeamVO->kit = 7;
    NextMatchKits::decide(fixtureAgainst(rival->id));
    EXPECT_EQ(LeagueClothesSession::myKit, 7);
    EXPECT_EQ(LeagueClothesSession::enemeyKit, NextMatchKits::resolveClash(false, 7, rival->kit));

    // Kits picked in the chooser stay until they are reset, clash rules aside.
    LeagueClothesSession::myKit = 12;
    LeagueClothesSession::enemeyKit = 22;
    NextMatchKits::decide(fixtureAgainst(rival->id));
    EXPECT_EQ(LeagueClothesSession::myKit, 12);
    EXPECT_EQ(LeagueClothesSession::enemeyKit, 14);
}

}  // namespace
}  // namespace brv::test
