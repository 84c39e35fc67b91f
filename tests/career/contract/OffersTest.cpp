// The season-end offers, the talks on an offer and signing it.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/contract/AcceptNewContractCommand.hpp"
#include "career/contract/AddTeamInvitationCommand.hpp"
#include "career/contract/NegotiateUtil.hpp"
#include "career/contract/OfferWorld.hpp"
#include "career/player/CareerAchievements.hpp"
#include "career/player/ExpUtil.hpp"
#include "data/save/CookieForHistory.hpp"
#include "engine/core/Random.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Starts with the player at club 33 of the bottom division, as the base class leaves him. The
// fixed seed makes the drawn clubs and ceilings repeatable from run to run.
class Offers : public test::OfferWorld {
protected:
    Offers() {
        career_->round = 23;  // the 22-round seasons below the top are over
        Random::seed(7);
    }
    size_t count(const test::LogCapture& log, const std::string& warning) {
        return static_cast<size_t>(std::count(log.warnings.begin(), log.warnings.end(), warning));
    }
    // The player's league goals this season, and the best computer scorer's.
    void scorers(int mine, std::initializer_list<int> others) {
        RoundRecords match;
        match.playerGoals = mine;
        career_->records = {match};
        int id = career_->myTeam + 1;
        for (int goals : others) career_->teamsStatus["12_3"][id++ - 33]->aiPlayerGoals[0] = goals;
    }
};

// With no club to draw, each attempt at a random offer logs one warning, so the number of warnings
// is the number of attempts: 9 for the top scorer, 7 for the third, 5 for the sixth or for a
// player without goals.
TEST_F(Offers, AttemptsGrowWithTheScorerRank) {
    joinClub(1, "12_1");  // level 1 at the top: no other club can offer
    // The top division plays 38 rounds, so the fixture's round 23 would still be mid-season here.
    career_->round = 39;
    struct Case {
        int mine;
        std::initializer_list<int> better;
        size_t attempts;
    };
    for (const Case& c :
         {Case{5, {}, 9}, Case{5, {6, 7}, 7}, Case{5, {6, 7, 8, 9, 10}, 5}, Case{0, {}, 5}}) {
        // The command refuses to run while offers are present, so each case has to start with an
        // empty list.
        career_->pendingContracts.clear();
        RoundRecords match;
        match.playerGoals = c.mine;
        career_->records = {match};
        // Ids start at 1 and indexes at 0, so id 2 writes to index 1. The better scorers thus sit
        // at other clubs than the player's: {6, 7} goes to clubs 2 and 3 and leaves him third with
        // 5.
        int id = 2;
        // Wipes the goals of the case before; otherwise the five scorers of the third case would
        // still outrank the player in the fourth.
        for (auto& t : career_->teamsStatus["12_1"]) t->aiPlayerGoals[0] = 0;
        for (int goals : c.better) career_->teamsStatus["12_1"][id++ - 1]->aiPlayerGoals[0] = goals;
        test::LogCapture log;
        AddTeamInvitationCommand().exucte();
        EXPECT_EQ(count(log, "NO TEAM CAN INVITE YOU"), c.attempts) << c.mine;
        ASSERT_EQ(career_->pendingContracts.size(), 1u);  // the own club always offers
        EXPECT_EQ(career_->pendingContracts[0]->team, 1);
        EXPECT_TRUE(takeSaved());
    }
}

TEST_F(Offers, FilledOnceAfterTheSeasonAndNotAfterSigning) {
    career_->exp = ExpUtil::getExp(20);
    AddTeamInvitationCommand().exucte();
    // A copy of the list, since the career's own list is cleared below while offers[0] is still
    // needed as the signed contract.
    const auto offers = career_->pendingContracts;
    ASSERT_GT(offers.size(), 1u);
    EXPECT_EQ(offers[0]->team, 33);
    for (const auto& offer : offers) {
        auto team = TeamsConfigProxy::instance().getTeamVOByID(offer->team);
        EXPECT_LE(team->needPlayerLevel(), 20);
        EXPECT_EQ(std::count_if(offers.begin(), offers.end(),
                                [&](const auto& o) { return o->team == offer->team; }),
                  1);
    }
    EXPECT_TRUE(takeSaved());

    // Three refusals follow, each set up so that only one reason applies: the list is already
    // filled, then the season is not over, then a contract is signed.
    test::LogCapture log;
    AddTeamInvitationCommand().exucte();
    EXPECT_EQ(log.warnings.back(), "the teams have been inited");
    career_->pendingContracts.clear();
    // Round 22 of 22 is still to be played; the season counts as over from round 23.
    career_->round = 22;
    AddTeamInvitationCommand().exucte();
    EXPECT_EQ(log.warnings.back(), "season is not end ,cant add team invitations");
    career_->round = 23;
    career_->nextContract = offers[0];
    AddTeamInvitationCommand().exucte();
    EXPECT_TRUE(career_->pendingContracts.empty());
    // The first run's save was taken above, so this shows that none of the three refused runs
    // saved.
    EXPECT_FALSE(takeSaved());
}

TEST_F(Offers, AnOfferCarriesTheLevelBonusAndHiddenCeilings) {
    career_->exp = ExpUtil::getExp(25);
    standings({34, 35, 36, 37});  // fifth: neither promoted nor relegated
    // The ceilings are drawn at random, so their bounds are checked over twenty seeds. The list is
    // cleared each time because the call appends, and at(0) must be the offer of this draw.
    for (int seed = 0; seed < 20; ++seed) {
        Random::seed(static_cast<uint64_t>(seed));
        career_->pendingContracts.clear();
        AddTeamInvitationCommand().addOwnTeamContract(*career_);
        const auto& offer = *career_->pendingContracts.at(0);
        // Club 33 offers 25 and 600 in its own division; level 25 adds 2 and 12. The drawn
        // ceilings then start from these raised figures: 1.25 x 27 = 33.75, rounded up to 34, and
        // 1.5 x 612 = 918.
        EXPECT_EQ(offer.contract->salary, 25 + 2);
        EXPECT_EQ(offer.contract->transterFee, 600 + 12);
        EXPECT_EQ(offer.orgSalary, 27);
        EXPECT_EQ(offer.orgTransferFee, 612);
        EXPECT_GE(offer.maxSalary, 29);  // always room for 2 more
        EXPECT_LE(offer.maxSalary, 34);  // ceil(1.25 x 27)
        EXPECT_GE(offer.maxTransferFee, 612);
        EXPECT_LE(offer.maxTransferFee, 918);
        EXPECT_TRUE(offer.canNegotiate);
    }
}

TEST_F(Offers, AClubInThePromotionPlacesOffersForTheLeagueAbove) {
    // One club with wins is enough to top the table, and the first three go up.
    standings({33});
    AddTeamInvitationCommand().addOwnTeamContract(*career_);
    const ContractVO& terms = *career_->pendingContracts.at(0)->contract;
    EXPECT_EQ(terms.teamOrder, -1);     // promoted above its division: stay up
    EXPECT_EQ(terms.transterFee, 815);  // the middle division's range at 0.7
    EXPECT_EQ(terms.goalNum, 26);       // 1.195 x 22 rounds
}

TEST_F(Offers, ADrawnClubInTheRelegationPlacesMakesNoOffer) {
    joinClub(32, "12_2");
    // Level 6 is exactly what club 21 requires (21 - 15). Club 22 already needs 7, the top
    // division at least 21, and the division below is not open to a player of this one.
    career_->exp = ExpUtil::getExp(6);  // club 21 is the only candidate
    standings({22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 21});
    AddTeamInvitationCommand().addRandomTeamContract(*career_);
    EXPECT_TRUE(career_->pendingContracts.empty());

    // Only the named club changes; the others keep their wins from the call above. Club 21 rises
    // from 89 to 100, level with club 22, which is inside the three promotion places either way.
    standings({21});
    AddTeamInvitationCommand().addRandomTeamContract(*career_);
    ASSERT_EQ(career_->pendingContracts.size(), 1u);
    EXPECT_EQ(career_->pendingContracts[0]->team, 21);
    EXPECT_EQ(career_->pendingContracts[0]->contract->teamOrder, -1);  // plays "12_1" next
}

// Uses a hand-made offer instead of a drawn one, so the room for talks is known: 10 on the salary
// (30 to 40) and 200 on the fee (1000 to 1200).
class Talks : public test::OfferWorld {
protected:
    Talks() {
        auto offer = std::make_shared<PendingContractVO>();
        offer->team = 5;
        offer->contract = std::make_shared<ContractVO>();
        offer->contract->salary = offer->orgSalary = 30;
        offer->contract->transterFee = offer->orgTransferFee = 1000;
        offer->maxSalary = 40;
        offer->maxTransferFee = 1200;
        career_->pendingContracts.push_back(offer);
        vo_ = offer.get();
    }
    // Not an owner: the offer lives in the career's pending list, and the pointer is valid only
    // while it stays there.
    PendingContractVO* vo_;
};

TEST_F(Talks, AcceptedUpToBothCeilings) {
    // Asks are increases, not new totals: 30 + 10 and 1000 + 200 land exactly on the ceilings,
    // which still counts as within them.
    EXPECT_EQ(NegotiateUtil::negotiate(5, 10, 200), NegotiateUtil::ACCEPTED);
    EXPECT_EQ(vo_->contract->salary, 40);
    EXPECT_EQ(vo_->contract->transterFee, 1200);
    EXPECT_EQ(vo_->extraSalary, 0);
    EXPECT_TRUE(vo_->teamAccepted);
    EXPECT_FALSE(vo_->canNegotiate);
    EXPECT_TRUE(takeSaved());
    test::LogCapture log;
    EXPECT_EQ(NegotiateUtil::negotiate(5, 1, 0), NegotiateUtil::REFUSED);  // talks are over
    EXPECT_FALSE(takeSaved());
}

TEST_F(Talks, NothingAskedChangesNothingButSaves) {
    EXPECT_EQ(NegotiateUtil::negotiate(5, 0, 0), NegotiateUtil::REFUSED);
    EXPECT_EQ(vo_->contract->salary, 30);
    EXPECT_TRUE(vo_->canNegotiate);
    // Unlike the refusals for a closed or unknown offer, an empty ask does save.
    EXPECT_TRUE(takeSaved());
}

TEST_F(Talks, OneCounterOfferThenBrokenOff) {
    test::LogCapture log;  // each answer asks for a save while the last one still runs
    for (int seed = 0; seed < 20; ++seed) {
        Random::seed(static_cast<uint64_t>(seed));
        // Undoes what the previous seed left behind: a raised salary, one round used and the talks
        // closed. Without this the next first ask would be refused.
        vo_->contract->salary = 30;
        vo_->negotiateRounds = 0;
        vo_->closed = false;
        vo_->canNegotiate = true;
        // 30 + 15 = 45 is over the ceiling of 40, so the club answers with a drawn salary of its
        // own, at least 3 up and never past the ceiling.
        EXPECT_EQ(NegotiateUtil::negotiate(5, 15, 0), NegotiateUtil::COUNTER_OFFER);
        EXPECT_GE(vo_->contract->salary, 33);
        EXPECT_LE(vo_->contract->salary, 40);
        EXPECT_EQ(vo_->negotiateRounds, 1);
        EXPECT_EQ(vo_->extraSalary, 0);
        EXPECT_TRUE(vo_->canNegotiate);
        // 1000 + 201 is one over the fee ceiling. The single counter-offer is used up, so a second
        // ask that goes too far ends the talks.
        EXPECT_EQ(NegotiateUtil::negotiate(5, 0, 201), NegotiateUtil::CLOSED);
        EXPECT_TRUE(vo_->closed);
        EXPECT_FALSE(vo_->canNegotiate);
        EXPECT_EQ(vo_->extraTransterFee, 201);  // the ask stays on record
        EXPECT_TRUE(takeSaved());
    }
}

TEST_F(Talks, BothAsksOverBreakOffAtOnce) {
    // Each ask is over by just one (41 and 1201). Two at once get no counter-offer, so the terms
    // and the round count stay as they were.
    EXPECT_EQ(NegotiateUtil::negotiate(5, 11, 201), NegotiateUtil::CLOSED);
    EXPECT_EQ(vo_->contract->salary, 30);
    EXPECT_EQ(vo_->negotiateRounds, 0);
}

TEST_F(Talks, ACeilingOneAboveRaisesTheFeeByOne) {
    // With room for only 1, the counter-offer has a single possible value, so the result does not
    // depend on the seed.
    vo_->maxTransferFee = 1001;
    EXPECT_EQ(NegotiateUtil::negotiate(5, 0, 50), NegotiateUtil::COUNTER_OFFER);
    EXPECT_EQ(vo_->contract->transterFee, 1001);
    EXPECT_EQ(vo_->contract->salary, 30);
}

TEST_F(Talks, RefusalsAreWarningsAndChangeNothing) {
    test::LogCapture log;
    EXPECT_EQ(NegotiateUtil::negotiate(6, 5, 0), NegotiateUtil::REFUSED);
    EXPECT_EQ(log.warnings.back(), "there is no contract from 6");
    vo_->closed = true;
    EXPECT_EQ(NegotiateUtil::negotiate(5, 5, 0), NegotiateUtil::REFUSED);
    EXPECT_EQ(log.warnings.back(), "the contract is closed or can't be negotiate 5");
    // Reopened so that the next refusal can come only from the signed contract.
    vo_->closed = false;
    career_->nextContract = career_->pendingContracts[0];
    EXPECT_EQ(NegotiateUtil::negotiate(5, 5, 0), NegotiateUtil::REFUSED);
    EXPECT_EQ(log.warnings.back(), "You have accepted a contract 5");
    // A refused ask is not recorded, whereas one that breaks off the talks is.
    EXPECT_EQ(vo_->extraSalary, 0);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(takeSaved());
}

class Signing : public test::OfferWorld {
protected:
    Signing() {
        // Records achievements in the two lists instead of passing them on. The callbacks hold
        // this fixture's address, so they may be called only while it lives.
        CareerAchievements::wire([this](const std::string& id) { unlocked.push_back(id); },
                                 [this](const std::string& id, int n) {
                                     increased.push_back(id + "+" + std::to_string(n));
                                 });
    }
    // The past clubs run from the oldest season to the latest. Each call replaces the whole
    // history, so a test can sign several times.
    void sign(int team, std::initializer_list<int> pastClubs) {
        std::vector<HistroyVO> seasons;
        for (int club : pastClubs) seasons.push_back(HistroyVO{.team = club});
        CookieForHistory::setHistory(career_->saveSlotID, seasons);
        auto offer = std::make_shared<PendingContractVO>();
        offer->team = team;
        career_->pendingContracts.push_back(offer);
        AcceptNewContractCommand().excute(offer);
        EXPECT_EQ(career_->nextContract, offer);
        EXPECT_TRUE(takeSaved());
    }
    std::vector<std::string> unlocked, increased;
};

TEST_F(Signing, StaysAtTheClubOfThePastFourSeasons) {
    // Four past seasons and the new one make five in a row at the club.
    sign(5, {5, 5, 5, 5});
    EXPECT_EQ(unlocked, (std::vector<std::string>{"com.quorvane.brevantis.achievement.loyalty",
                                                  "com.quorvane.brevantis.achievement.localhero"}));
    EXPECT_EQ(increased,
              (std::vector<std::string>{"com.quorvane.brevantis.achievement.20seasons+1"}));
}

TEST_F(Signing, TopClubAndShorterStays) {
    sign(1, {1, 7});  // nine stars; the last season was elsewhere
    EXPECT_EQ(unlocked, (std::vector<std::string>{"com.quorvane.brevantis.achievement.topclub"}));
    // The callbacks only append, so the first signing's entry has to go before the second is
    // checked.
    unlocked.clear();
    // Two past seasons and the new one earn loyalty but not localhero. Club 7 has three stars, so
    // topclub stays out as well.
    sign(7, {5, 7, 7});
    EXPECT_EQ(unlocked, (std::vector<std::string>{"com.quorvane.brevantis.achievement.loyalty"}));
}

}  // namespace
}  // namespace brv
