// What the player's own match pays: the reward lines and their experience by league
// difficulty, the shoes' win bonus for the side the player played for (his national team in a
// national cup), the boosts' extras with even rounding, the free energy point, and paying it
// all to the career with its notices and achievements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/player/CareerAchievements.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/support/SmallWorld.hpp"
#include "data/career/ContractVO.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "economy/EconomyFixture.hpp"
#include "match/reward/MatchRewards.hpp"

namespace brv::test {
namespace {

using Line = MatchRewards::Line;

constexpr int kNational = 10012;
constexpr int kWinShoes = 1;
constexpr int kPlainShoes = 2;
constexpr int kEnergyBoost = 100;  // a free energy point every third match

std::string leaguesOfDifficulty(int top) {
    return smallLeague("12_1", top, "12_1", "12_2", 0, 2) +
           smallLeague("12_2", 1, "12_1", "12_2", 2, 0);
}

class MatchRewardsTest : public testing::Test {
protected:
    explicit MatchRewardsTest(int difficulty = 2) : world(leaguesOfDifficulty(difficulty)) {
        world.res.set(ShoesConfProxy::kResource,
                      "<Items>" + shoesRow(kWinShoes, "<addCoinWhenWin>1</addCoinWhenWin>") +
                          shoesRow(kPlainShoes, "<canAim>1</canAim>") + "</Items>");
        world.res.set(BoostConfProxy::kResource,
                      "<Items>" + boostRow(kEnergyBoost, 2, 10, 0, 0.0, 3) + "</Items>");
        auto contract = std::make_shared<ContractVO>();
        contract->salary = 35;
        contract->goalAward = 20;
        contract->assitAward = 10;
        world.career->myContract = contract;
        world.career->myNationalTeam = kNational;
    }
    void wear(int id) {
        world.career->addItem(id);
        world.career->addUsingItem(id);
    }
    // A match the player did not shine in: a computer scorer takes the man of the match.
    static MatchResult plainMatch(int team1 = 1, int team2 = 2, int goals1 = 1, int goals2 = 1) {
        MatchResult r;
        r.team1 = team1;
        r.team2 = team2;
        r.team1Goals = goals1;
        r.team2Goals = goals2;
        r.team2GoalPlayers = {0, 0};
        return r;
    }
    static std::vector<Line> shownLines(const MatchRewards& rewards) {
        std::vector<Line> lines;
        for (const auto& row : rewards.rows())
            if (row.shown) lines.push_back(row.line);
        return lines;
    }

    SmallWorld world;
};

TEST_F(MatchRewardsTest, LinesFollowTheFiguresAndTheLeaguesDifficulty) {
    MatchResult r = plainMatch(1, 2, 4, 1);
    r.playerGoals = 3;
    r.playerAssist = 1;
    r.passSucess = 4;
    r.team1GoalPlayers = {1, 1, 1, 1};  // a team-mate's four goals outshine the player
    MatchRewards rewards(r);
    // Difficulty 2 gives 1.5: ceil(1.5 x 10 x 3) = 45, ceil(1.5 x 4) = 6, ceil(1.5 x 2 x 4) = 12,
    // ceil(1.5 x 3) = 5.
    EXPECT_EQ(rewards.row(Line::goal).exp, 45);
    EXPECT_EQ(rewards.row(Line::assist).exp, 6);
    EXPECT_EQ(rewards.row(Line::pass).exp, 12);
    EXPECT_EQ(rewards.row(Line::match).exp, 5);
    EXPECT_EQ(rewards.row(Line::goal).coins, 60);
    EXPECT_EQ(rewards.row(Line::assist).coins, 10);
    EXPECT_EQ(rewards.totalCoin(), 105);
    EXPECT_EQ(rewards.totalExp(), 45 + 6 + 12 + 5);
    EXPECT_EQ(shownLines(rewards),
              (std::vector<Line>{Line::goal, Line::assist, Line::salary, Line::match, Line::pass}));

    // A quiet match shows only the salary and the match itself.
    MatchRewards quiet(plainMatch());
    EXPECT_EQ(shownLines(quiet), (std::vector<Line>{Line::salary, Line::match}));
    EXPECT_EQ(quiet.totalCoin(), 35);
    EXPECT_EQ(quiet.totalExp(), 5);

    struct Ratio {
        int difficulty;
        float ratio;
    };
    for (Ratio c : {Ratio{0, 1.0f}, Ratio{1, 1.0f}, Ratio{2, 1.5f}, Ratio{3, 2.0f}, Ratio{4, 2.0f}})
        EXPECT_EQ(MatchRewards::getExpRatio(c.difficulty), c.ratio) << c.difficulty;
}

TEST_F(MatchRewardsTest, BullsEyeAndManOfTheMatchAddTheirLines) {
    MatchResult r = plainMatch();
    r.team2GoalPlayers.clear();
    r.playerGoals = 1;
    r.hitBullEye = true;
    MatchRewards rewards(r);
    EXPECT_TRUE(rewards.row(Line::man).shown);
    EXPECT_EQ(rewards.row(Line::man).exp, 5);
    EXPECT_EQ(rewards.row(Line::bullEye).coins, MatchRewards::kBullEyeBonus);
    EXPECT_EQ(rewards.totalCoin(), 35 + 20 + 200);
    EXPECT_EQ(rewards.totalExp(), 15 + 5 + 5);
}

// The win bonus goes by the side the player played for. Tested against the club id alone, a
// national match would read the player as the away side: a home defeat paid and a home win
// did not.
TEST_F(MatchRewardsTest, WinBonusTestsTheSideThePlayerPlayedFor) {
    struct Case {
        const char* what;
        int team1, team2, goals1, goals2;
        int shoes;
        bool paid;
    } cases[] = {
        {"national team wins at home", kNational, 10020, 2, 0, kWinShoes, true},
        {"national team loses at home", kNational, 10020, 0, 2, kWinShoes, false},
        {"national team wins away", 10020, kNational, 1, 3, kWinShoes, true},
        {"national team loses away", 10020, kNational, 3, 1, kWinShoes, false},
        {"club wins away", 2, 1, 0, 1, kWinShoes, true},
        {"club draws at home", 1, 2, 1, 1, kWinShoes, false},
        {"club wins on shoot-out goals", 1, 2, 1, 1, kWinShoes, true},
        {"club wins without the shoes", 1, 2, 2, 0, kPlainShoes, false},
        {"a match of neither side", 5, 6, 2, 0, kWinShoes, false},
    };
    for (const Case& c : cases) {
        world.career->boughtItems.clear();
        world.career->_usingItemIDs.clear();
        wear(c.shoes);
        MatchResult r = plainMatch(c.team1, c.team2, c.goals1, c.goals2);
        if (std::string(c.what) == "club wins on shoot-out goals") r.team1PenGoals = 4;
        MatchRewards rewards(r);
        EXPECT_EQ(rewards.row(Line::win).shown, c.paid) << c.what;
        EXPECT_EQ(rewards.totalCoin(), 35 + (c.paid ? MatchRewards::kWinBonus : 0)) << c.what;
    }
}

TEST_F(MatchRewardsTest, CoinBoostPaysPerMatchGoalAndAssist) {
    BoostVO& boost = LeagueSession::instance().coinBoost;
    boost.addSalary = 15;
    boost.addGoalAward = 4;
    boost.addAssistAward = 3;
    MatchResult r = plainMatch();
    r.playerGoals = 2;
    r.playerAssist = 1;
    r.team2GoalPlayers = {0, 0, 0};  // still not the man of the match
    MatchRewards rewards(r);
    EXPECT_EQ(rewards.extraCoin(), 15 + 8 + 3);
    EXPECT_EQ(rewards.extraExp(), 0);  // no experience boost
}

TEST_F(MatchRewardsTest, ExtraExperienceRoundsHalvesToEven) {
    LeagueSession::instance().expBoost.expBoost = 0.5f;
    world.career->myLeagueIndex = "12_2";  // difficulty 1: the match is worth 3
    MatchResult r = plainMatch();
    r.passSucess = 32;  // 3 + 64 = 67 exp, 33.5 extra
    EXPECT_EQ(MatchRewards(r).extraExp(), 34);
    r.passSucess = 31;  // 65 exp, 32.5 extra
    EXPECT_EQ(MatchRewards(r).extraExp(), 32);
}

TEST_F(MatchRewardsTest, AFreeEnergyPointComesWithEveryThirdMatchOfTheBoost) {
    wear(kEnergyBoost);
    auto& owned = *world.career->usingItems().front();
    for (int used : {0, 1, 2, 3, 4, 5, 8}) {
        owned.totalUsedRounds = used;
        EXPECT_EQ(MatchRewards::haveFreeEnergy(), (used + 1) % 3 == 0) << used;
    }
    owned.totalUsedRounds = 2;
    world.career->energy = 3;
    MatchResult r = plainMatch();
    MatchRewards(r).pay(r);
    EXPECT_EQ(world.career->energy, 4);
    EXPECT_EQ(owned.totalUsedRounds, 3);  // the match was counted
}

TEST_F(MatchRewardsTest, PayingCreditsTheCareerSavesAndReports) {
    LeagueSession& session = LeagueSession::instance();
    session.coinBoost.addSalary = 10;
    session.expBoost.expBoost = 1.0f;
    std::vector<std::string> notices;
    session.onExpChange.connect(nullptr, [&] { notices.push_back("exp"); });
    session.onCoinChange.connect(nullptr, [&] { notices.push_back("coin"); });
    session.onGemChange.connect(nullptr, [&] { notices.push_back("gem"); });
    std::vector<std::string> reported;
    CareerAchievements::wire([&](const std::string& id) { reported.push_back("unlock " + id); },
                             [&](const std::string& id, int n) {
                                 reported.push_back("add " + id + " " + std::to_string(n));
                             });
    world.career->coin = 7;
    world.career->exp = 100;
    world.career->energy = 2;
    MatchResult r = plainMatch(1, 2, 3, 1);
    r.playerGoals = 2;
    r.playerAssist = 1;
    r.usedGems = 5;
    MatchRewards rewards(r);
    rewards.pay(r);

    EXPECT_EQ(world.career->coin, 7 + 35 + 40 + 10 + 10);
    EXPECT_EQ(world.career->exp, 100 + 2 * rewards.totalExp());
    EXPECT_EQ(world.career->energy, 2);  // no boost with free energy
    EXPECT_EQ(r.usedGems, 0);
    EXPECT_NE(SaveLeagueThread::instance(), nullptr);
    EXPECT_EQ(notices, (std::vector<std::string>{"exp", "coin", "gem"}));
    const std::string prefix = CareerAchievements::kPrefix;
    EXPECT_EQ(reported, (std::vector<std::string>{"add " + prefix + "1000goals 2",
                                                  "add " + prefix + "500assists 1"}));
}

}  // namespace
}  // namespace brv::test
