// Mails of a played cup, and the texts of every mail with the career's values filled in.
#include <gtest/gtest.h>

#include <map>

#include "career/cups/CupCareer.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/mail/HandleMailCommand.hpp"
#include "career/mail/MailTexts.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/support/LoadedCareer.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "engine/core/Random.hpp"

namespace brv {
namespace {

constexpr int kTopClubCup = 5;  // 32 clubs, two legs
constexpr int kEnglishClub = 4;
constexpr int kEngland = 10000;

class CupMails : public test::LoadedCareer {
protected:
    // The order matters: the seed comes before the cups are drawn so that each run gets the same
    // pairings, and the career must exist before initCup. The salary of 25 is the base of the coin
    // awards expected below.
    CupMails() {
        Random::seed(7);
        career_ = test::shippedWorldCareer(kEnglishClub, kEngland);
        career_->myContract = std::make_shared<ContractVO>();
        career_->myContract->salary = 25;
        career_->round = 30;
        CupSimulator::initCup();
        cup_ = CupSimulator::getCupStatusVO(kTopClubCup);
    }
    // The first entrant of the cup with that placing.
    int teamPlaced(int order) {
        for (const auto& t : cup_->teamsStatus)
            if (CupSimulator::getOrder(t->id, *cup_) == order) return t->id;
        return 0;
    }
    bool sent(const char* type) {
        for (const auto& m : career_->mails)
            if (m->type == type) return true;
        return false;
    }
    // Throws when the type is missing, so a test fails with the type's name. The reference points
    // into the inbox and must not be used after mails is cleared.
    const MailVO& mail(const char* type) {
        for (const auto& m : career_->mails)
            if (m->type == type) return *m;
        throw std::out_of_range(type);
    }
    // The mail rules look at the session's encounter to learn which cup was just played, so it has
    // to be set before the command runs. The false means no save is asked for.
    void closeCupMatch() {
        EncounterVO evo;
        evo.cupID = kTopClubCup;
        LeagueSession::instance().setEvo(evo);
        HandleMailCommand().excute(false);
    }
    std::shared_ptr<CupStatusVO> cup_;
};

TEST_F(CupMails, CupEndAwardGrowsWithThePlacing) {
    ASSERT_NE(cup_, nullptr);
    test::playThrough(*cup_);
    // With a salary of 25 the placings from 2 down pay 4, 3, 2, 1, 0.8 and 0.5 times the salary;
    // the last is 12.5, which becomes 13. Placing 1 gets only the lowest amount here because the
    // champion is rewarded in gems by a different mail.
    const std::map<int, int> coinsByOrder = {{1, 13}, {2, 100}, {3, 75}, {4, 50},
                                             {8, 25}, {16, 20}, {32, 13}};
    std::map<int, int> seen;
    for (const auto& t : cup_->teamsStatus) {
        int order = CupSimulator::getOrder(t->id, *cup_);
        ++seen[order];
        // The at() call throws on a placing outside the table, so an unexpected placing fails the
        // test and is not read as 0 coins.
        EXPECT_EQ(HandleMailCommand().getCupEndAward(*cup_, t->id), coinsByOrder.at(order));
    }
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 1);
    EXPECT_EQ(seen[4], 2);  // no third-place match in this cup
    // Losers are placed by the size of the round they went out in: of 32 clubs, 16 are left after
    // the first round, and the 8 of those that lose next are placed 16.
    EXPECT_EQ(seen[16], 8);
    EXPECT_EQ(HandleMailCommand().getCupEndAward(*cup_, 9999), 13);  // not an entrant
}

TEST_F(CupMails, TheChampionGetsGemsAndTheRunnerUpCoins) {
    test::playThrough(*cup_);
    // The player's club is chosen after the cup is over, so one played cup can serve for the
    // champion and for the runner-up.
    career_->myTeam = CupSimulator::getCupChampion(*cup_);
    closeCupMatch();
    EXPECT_TRUE(sent(MailVO::CUP_CHAMPION_LEAGUE));
    EXPECT_FALSE(sent(MailVO::CUP_END_LEAGUE));
    EXPECT_EQ(mail(MailVO::CUP_CHAMPION_LEAGUE).awardGems, 100);

    // sent and mail search the whole inbox, so the champion's mail would still be found in the
    // second half without this.
    career_->mails.clear();
    career_->myTeam = teamPlaced(2);
    closeCupMatch();
    EXPECT_FALSE(sent(MailVO::CUP_CHAMPION_LEAGUE));
    ASSERT_TRUE(sent(MailVO::CUP_END_LEAGUE));
    EXPECT_EQ(mail(MailVO::CUP_END_LEAGUE).awardCoins, 100);
}

TEST_F(CupMails, TheNationalTeamsCup) {
    constexpr int kNationsCup = 1;  // 16 nations of one zone, 2017
    // Replaces the fixture's club cup, so that teamPlaced searches the nations' cup from here on.
    cup_ = CupSimulator::getCupStatusVO(kNationsCup);
    ASSERT_NE(cup_, nullptr);
    test::playThrough(*cup_);
    EncounterVO evo;
    evo.cupID = kNationsCup;
    LeagueSession::instance().setEvo(evo);

    // In a cup of nations the player's side is myNationalTeam; myTeam plays no part in the
    // placing.
    career_->myNationalTeam = CupSimulator::getCupChampion(*cup_);
    HandleMailCommand().excute(false);
    EXPECT_TRUE(sent(MailVO::JOIN_NATIONAL_TEAM));
    EXPECT_EQ(mail(MailVO::CUP_CHAMPION_NATION).awardGems, 120);
    EXPECT_FALSE(sent(MailVO::CUP_END_NATION));
    EXPECT_FALSE(sent(MailVO::CUP_END_LEAGUE));

    career_->mails.clear();
    career_->myNationalTeam = teamPlaced(4);
    HandleMailCommand().excute(false);
    EXPECT_FALSE(sent(MailVO::CUP_CHAMPION_NATION));
    EXPECT_EQ(mail(MailVO::CUP_END_NATION).awardCoins, 50);
}

TEST_F(CupMails, NoEndMailWhileTheSideStillPlays) {
    // One round leaves a cup of 32 undecided, so closing a cup match must not by itself send an
    // end mail.
    test::playRound(*cup_);
    closeCupMatch();
    EXPECT_FALSE(sent(MailVO::CUP_END_LEAGUE));
    EXPECT_FALSE(sent(MailVO::CUP_CHAMPION_LEAGUE));
}

TEST_F(CupMails, EveryTextHasItsPlaceholdersFilled) {
    career_->joinNationalTeamLv = 7;
    for (int lang : {1, 3}) {
        SwitchLangCommand::excute(lang);
        // The loop runs over the shipped table, so a newly added mail type is checked without a
        // change here, in both languages.
        for (const auto& [type, texts] : MailConfProxy::instance().table()) {
            MailVO mail;
            mail.type = type;
            mail.team = kEnglishClub;
            mail.awardCoins = 30;
            // itemID means different things by type: the required 200 for the national-team
            // condition, an item's id for the shoes. The values match those the inbox rules send.
            mail.itemID = type == MailVO::JOIN_WC_CONDITION ? 200 : 6;
            const std::string title = MailTexts::title(mail);
            const std::string body = MailTexts::body(mail);
            // A '#' marks a placeholder in the table, so one that is left in the finished text was
            // not filled.
            EXPECT_EQ(title.find('#'), std::string::npos) << type << ": " << title;
            EXPECT_EQ(body.find('#'), std::string::npos) << type << ": " << body;
            EXPECT_NE(body.find_first_not_of(' '), std::string::npos) << type;
        }
    }
    MailVO condition;
    condition.type = MailVO::JOIN_WC_CONDITION;
    // The spaces around the 7 keep numbers such as 17 or 70 from matching. The level comes from
    // joinNationalTeamLv, and the text is in language 3, the last one the loop switched to.
    EXPECT_NE(MailTexts::body(condition).find(" 7 "), std::string::npos);
}

}  // namespace
}  // namespace brv
