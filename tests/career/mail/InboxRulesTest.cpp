// The inbox rules: which mail arrives when, with which reward, and only once a season.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "career/contract/OfferWorld.hpp"
#include "career/mail/HandleMailCommand.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForHistory.hpp"

namespace brv {
namespace {

class InboxRules : public test::OfferWorld {
protected:
    // Keeps unrelated mails out of the results: round 2 lies between the gems of round 1 and the
    // shoes of round 3, and a national team that is already set rules out the joining condition.
    InboxRules() {
        career_->myContract = std::make_shared<ContractVO>();
        career_->myContract->salary = 25;
        career_->myNationalTeam = 10012;  // called up, and in no cup: no national-team mail
        career_->round = 2;
    }
    // Puts a league match of the player's club, 33, into the session. Tests that expect league
    // mails call this first, since the league rules stay silent without it.
    void inLeagueMatch() {
        EncounterVO evo;
        evo.team1 = 33;
        evo.team2 = 34;
        evo.leagueIndex = "12_3";
        LeagueSession::instance().setEvo(evo);
    }
    // Plays one league match of the player's club and runs the rules; the types they sent.
    std::vector<std::string> play(int points, int goals = 0, int assists = 0, bool star = false) {
        RoundRecords r;
        r.myTeam = career_->myTeam;
        r.points = points;
        // The score follows from the points: 3 gives 2-0, 1 gives 1-1 and 0 gives 0-1. The
        // player's goals are set apart from it, so three goals in a 1-1 draw are possible and the
        // rules still count them.
        r.myTeamGoals = points == 3 ? 2 : points == 1 ? 1 : 0;
        r.opponentGoals = points == 0 ? 1 : points == 1 ? 1 : 0;
        r.playerGoals = goals;
        r.assist = assists;
        r.isStarMan = star;
        // The record has to be in place before the rules run, because they judge runs that end
        // with the latest match.
        career_->records.push_back(r);
        return run();
    }
    std::vector<std::string> run(bool saveNow = false) {
        // Remembers the old size so that only mails added by this run are returned, in the order
        // they were sent. This relies on the command appending to the inbox.
        size_t before = career_->mails.size();
        HandleMailCommand().excute(saveNow);
        std::vector<std::string> sent;
        for (size_t i = before; i < career_->mails.size(); ++i)
            sent.push_back(career_->mails[i]->type);
        return sent;
    }
    const MailVO& mail(const std::string& type) {
        for (const auto& m : career_->mails)
            if (m->type == type) return *m;
        throw std::out_of_range(type);
    }
    using Types = std::vector<std::string>;
};

TEST_F(InboxRules, AThirdWinInARowOnceASeason) {
    inLeagueMatch();
    EXPECT_EQ(play(3), Types{});
    EXPECT_EQ(play(3), Types{});
    EXPECT_EQ(play(3), Types{MailVO::CLUB_WIN_3});
    EXPECT_EQ(play(3), Types{});  // a fourth win: exactly three is the test
    // The defeat ends the run, so the next three wins again make exactly three. Only the mail
    // already in the inbox holds a second one back.
    EXPECT_EQ(play(0), Types{});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(play(3), Types{});  // already in the inbox
    const MailVO& m = mail(MailVO::CLUB_WIN_3);
    // The award is one salary, 25.
    EXPECT_EQ(m.awardCoins, 25);
    EXPECT_EQ(m.team, 33);
    EXPECT_EQ(m.id, 0);
    EXPECT_EQ(m.startRound, career_->round);
}

TEST_F(InboxRules, LongRunsSendTheirRungsOnTheirMatch) {
    inLeagueMatch();
    // Matches that are not listed get an empty list from operator[], so match 4, for example, must
    // send nothing.
    std::map<int, Types> expected = {
        {3, {MailVO::CLUB_WIN_3}},
        {5, {MailVO::CLUB_WIN_5, MailVO::CLUB_STAR_MAN_5}},
        {10, {MailVO::CLUB_WIN_10, MailVO::CLUB_STAR_MAN_10}},
    };
    // Comparing whole lists also pins the order within a match: the mail for wins comes before the
    // one for the star man.
    for (int match = 1; match <= 12; ++match)
        EXPECT_EQ(play(3, 0, 0, true), expected[match]) << "match " << match;
    standings({34, 35, 36});  // fourth: losing runs earn a word
    // Eight defeats with the star award end the winning run but carry the star count from 12 to
    // 20. The losing run reaches 5 on the way.
    for (int match = 13; match <= 20; ++match) play(0, 0, 0, true);
    // One and a half salaries are 37.5, paid as 38.
    EXPECT_EQ(mail(MailVO::CLUB_STAR_MAN_10).awardCoins, 38);
    EXPECT_TRUE(std::any_of(career_->mails.begin(), career_->mails.end(),
                            [](const auto& m) { return m->type == MailVO::CLUB_STAR_MAN_20; }));
    EXPECT_TRUE(std::any_of(career_->mails.begin(), career_->mails.end(),
                            [](const auto& m) { return m->type == MailVO::CLUB_LOSE_5; }));
}

TEST_F(InboxRules, ScoringRunsSendEveryRungReached) {
    inLeagueMatch();
    Types sent;
    for (int i = 1; i <= 6; ++i) {
        // Draws keep the win and loss rules quiet, so only the scoring run can send mails.
        auto now = play(1, 1);
        sent.insert(sent.end(), now.begin(), now.end());
        if (i == 3) {
            EXPECT_EQ(now, Types{MailVO::CLUB_POOR_PERFORMENCE});
        }
    }
    EXPECT_EQ(sent, (Types{MailVO::CLUB_POOR_PERFORMENCE, MailVO::CLUB_GOOD_PERFORMENCE}));
    EXPECT_EQ(mail(MailVO::CLUB_POOR_PERFORMENCE).awardCoins, 25);
    // 1.2 times the salary of 25.
    EXPECT_EQ(mail(MailVO::CLUB_GOOD_PERFORMENCE).awardCoins, 30);
    EXPECT_EQ(play(1, 3), Types{MailVO::CLUB_HAT_TRICK});
}

TEST_F(InboxRules, LosingRunsOnlyOutsideTheTopThree) {
    inLeagueMatch();
    standings({34, 35, 33});  // third
    for (int i = 0; i < 3; ++i) play(0);
    EXPECT_TRUE(career_->mails.empty());
    // Without this the three earlier defeats would still count, and the first one in fourth place
    // would already be the fourth in a row.
    career_->records.clear();
    standings({34, 35, 36, 33});  // fourth
    play(0);
    play(0);
    EXPECT_EQ(play(0), Types{MailVO::CLUB_LOSE_3});
    EXPECT_EQ(mail(MailVO::CLUB_LOSE_3).awardCoins, 0);
}

TEST_F(InboxRules, RunsCountOnlyMatchesAtTheCurrentClub) {
    inLeagueMatch();
    play(3);
    play(3);
    // Three wins are on record, but the oldest now belongs to another club, so the run at the
    // current club is only two long.
    career_->records.front().myTeam = 40;  // played for another club
    EXPECT_EQ(play(3), Types{});
}

TEST_F(InboxRules, StarManAwardsAndTheHalfSeasonLead) {
    inLeagueMatch();
    for (int i = 0; i < 4; ++i) play(1, 0, 0, true);
    // The match without the award does not reset the count: the mail comes with the fifth award,
    // in the sixth match. Awards are added up and need not be in a row.
    EXPECT_EQ(play(1, 0, 0, false), Types{});
    EXPECT_EQ(play(1, 0, 0, true), Types{MailVO::CLUB_STAR_MAN_5});
    career_->round = 11;  // half of 22 rounds
    standings({33});
    // No match is added here; the round and the table alone decide this mail.
    EXPECT_EQ(run(), Types{MailVO::CLUB_HALF_CHAMPION});
}

TEST_F(InboxRules, TopScorerOfTheClubFromFiveWeeksAfterHalfTime) {
    inLeagueMatch();
    play(1, 2);
    // Half of the 22 rounds is 11, and five weeks later is 16, so 15 is the last round without the
    // mail.
    career_->round = 15;
    EXPECT_EQ(run(), Types{});
    career_->round = 16;
    EXPECT_EQ(run(), Types{MailVO::CLUB_OWN_SCORER});
}

TEST_F(InboxRules, NoMatchInTheSessionNoLeagueMail) {
    // Three wins with a hat-trick each would meet several rules, but inLeagueMatch was not called.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(play(3, 3), Types{});
}

TEST_F(InboxRules, SalaryMultiples) {
    struct Case {
        const char* type;
        int at25, at35;
    };
    // The two salaries show how halves are treated. One and a half times 25 and 35 is 37.5 and
    // 52.5: CLUB_WIN_5 cuts these to 37 and 52, while the others round half to even, to 38 and 52.
    const Case cases[] = {
        {MailVO::CLUB_WIN_5, 37, 52},
        {MailVO::CLUB_STAR_MAN_10, 38, 52},
        {MailVO::CLUB_GREAT_PERFORMENCE, 38, 52},
        {MailVO::CLUB_GOOD_PERFORMENCE, 30, 42},
        {MailVO::CLUB_AMAZING_PERFORMENCE, 45, 63},
        {MailVO::CLUB_WIN_10, 50, 70},
        {MailVO::BEST_PLAYER, 125, 175},
        {MailVO::CLUB_LOSE_5, 0, 0},
    };
    for (const Case& c : cases) {
        career_->myContract->salary = 25;
        EXPECT_EQ(HandleMailCommand().salaryAward(c.type), c.at25) << c.type;
        career_->myContract->salary = 35;
        EXPECT_EQ(HandleMailCommand().salaryAward(c.type), c.at35) << c.type;
    }
}

TEST_F(InboxRules, FirstSeasonGifts) {
    career_->round = 1;
    EXPECT_EQ(run(true), Types{MailVO::FREE_GEMS});
    EXPECT_EQ(mail(MailVO::FREE_GEMS).awardGems, 10);
    EXPECT_TRUE(takeSaved());
    career_->round = 3;
    EXPECT_EQ(run(), Types{MailVO::FREE_SHOES});
    EXPECT_EQ(mail(MailVO::FREE_SHOES).itemID, 6);
    EXPECT_EQ(mail(MailVO::FREE_SHOES).freeRound, 10);
    EXPECT_FALSE(takeSaved());

    // The inbox is emptied so that the missing gifts can only be due to the history entry, and not
    // to the rule against sending a type twice.
    career_->mails.clear();
    // One finished season in the slot's history is enough for the career to count as no longer in
    // its first season.
    CookieForHistory::setHistory(career_->saveSlotID, {HistroyVO{}});
    career_->round = 1;
    EXPECT_EQ(run(), Types{});
    career_->round = 3;
    EXPECT_EQ(run(), Types{});
}

TEST_F(InboxRules, NationalTeamConditionInTheFirstYear) {
    career_->myNationalTeam = 0;
    career_->round = 7;
    EXPECT_EQ(run(), Types{});
    career_->round = 8;
    EXPECT_EQ(run(), Types{MailVO::JOIN_WC_CONDITION});
    EXPECT_EQ(mail(MailVO::JOIN_WC_CONDITION).itemID, 200);
    EXPECT_EQ(mail(MailVO::JOIN_WC_CONDITION).freeRound, 5);
    // With the first mail still in the inbox, the check below would pass whatever the season was.
    career_->mails.clear();
    career_->season = 2;  // 2018
    EXPECT_EQ(run(), Types{});
}

TEST_F(InboxRules, ReviewOncePerInstallation) {
    // Coins, energy and round are set so that the review mail can come; the two wins below, one
    // with a goal and one with an assist, do the rest.
    career_->coin = 50;
    career_->energy = 3;
    career_->round = 6;
    inLeagueMatch();
    play(3, 1);
    EXPECT_EQ(play(3, 0, 1), Types{MailVO::REVIEW});
    EXPECT_EQ(mail(MailVO::REVIEW).awardCoins, 300);
    // The mark is kept in Cookie and not in the career, so emptying the inbox does not bring the
    // mail back.
    EXPECT_TRUE(Cookie::isReviewd());
    career_->mails.clear();
    EXPECT_EQ(play(3, 1), Types{MailVO::CLUB_WIN_3});  // and no second review
}

TEST_F(InboxRules, AllTypesAtOnceWithoutTests) {
    HandleMailCommand command;
    // sendAll goes past the rules and their computed rewards: BEST_PLAYER brings 10 coins here,
    // not the 125 that a salary of 25 would give, and the shoes are item 1 instead of 6.
    command.sendAll();
    EXPECT_EQ(career_->mails.size(), 24u);
    EXPECT_EQ(mail(MailVO::BEST_PLAYER).awardCoins, 10);
    EXPECT_EQ(mail(MailVO::FREE_SHOES).itemID, 1);
    EXPECT_EQ(career_->mails.back()->type, MailVO::CLUB_STAR_MAN_20);
}

}  // namespace
}  // namespace brv
