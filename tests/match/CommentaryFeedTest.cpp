// The commentary rows of a whole match: filled placeholders, the right category for an event,
// no line twice in a row, and each shoe effect shown once.
#include "data/match/MatchSession.hpp"
#include "data/text/MatchLangConfProxy.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "match/MatchFixture.hpp"
#include "match/events/MatchEventManager.hpp"

namespace brv::test {
namespace {

class CommentaryFeed : public MatchFixture {
protected:
    void playWholeMatch(uint64_t seed) {
        start(league(1, 2), 1, seed);
        playPart();
        sim->startSecondHalf();
        playPart();
    }
};

TEST_F(CommentaryFeed, LinesHaveTheirNamesFilledAndNeverRepeatBackToBack) {
    bool namedPlayer = false;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        playWholeMatch(seed);
        const auto& rows = feed->rows();
        ASSERT_GT(rows.size(), 10u);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FALSE(rows[i].desc.empty());
            EXPECT_EQ(rows[i].desc.find('#'), std::string::npos) << rows[i].desc;
            if (i > 0) {
                EXPECT_NE(rows[i].desc, rows[i - 1].desc);
            }
            if (rows[i].desc.find("Me") != std::string::npos) namedPlayer = true;
        }
        engine.destroy(match);
        engine.step();
    }
    EXPECT_TRUE(namedPlayer) << "the player's moments name the career's player";
}

TEST_F(CommentaryFeed, CategoryFollowsTheEventAndItsOutcome) {
    start(league(1, 2), 1, 1);
    const auto& lines = MatchLangConfProxy::instance().allLangs();
    auto inCategory = [&](int category, const std::string& desc) {
        // Lines are compared with their names filled: a category line matches when its text
        // around the placeholders is found in the row.
        for (std::string line : lines[static_cast<size_t>(category)]) {
            std::string head = line.substr(0, line.find('#'));
            if (desc.rfind(head, 0) == 0) return true;
        }
        return false;
    };
    MatchEventVO penalty;
    penalty.homeTeam = 1;
    penalty.awayTeam = 2;
    penalty.myTeam = 1;
    penalty.attackTeam = 2;
    penalty.action = KickType::PENALTY;
    const MatchEventVO* arg = &penalty;
    match->sendMessage("handleShootResultEvent", arg);
    EXPECT_TRUE(inCategory(MatchLangConfProxy::PENALTY_LOSE, feed->rows().back().desc));
    EXPECT_TRUE(feed->rows().back().isMissEvent);
    // The player's own lost penalty is a penalty line too, not the player's miss line.
    penalty.attackTeam = 1;
    penalty.playerTrigger = true;
    match->sendMessage("handleShootResultEvent", arg);
    EXPECT_TRUE(inCategory(MatchLangConfProxy::PENALTY_LOSE, feed->rows().back().desc));
    size_t rows = feed->rows().size();
    match->sendMessage("handleGoalEvent", arg);
    EXPECT_EQ(feed->rows().size(), rows) << "a lost chance has no goal row";
}

TEST_F(CommentaryFeed, AttackBootsAddOneOwnMomentToTheDraw) {
    auto ownMoments = [this](uint64_t seed) {
        start(league(1, 5), 1, seed);
        auto* events = match->getComponent<MatchEventManager>();
        int extra = events->getPlayerChanceNum() - events->orgPlayerTriggerNum;
        EXPECT_EQ(events->totalPlayerTriggerNum,
                  events->orgPlayerTriggerNum + (ShoesBuff::attackBoost() ? 1 : 0));
        // The timeline holds as many own chances as the total counts.
        EXPECT_EQ(events->getPlayerChanceNum(), events->totalPlayerTriggerNum);
        engine.destroy(match);
        engine.step();
        return extra;
    };
    EXPECT_EQ(ownMoments(3), 0);
    wear({kAttackShoes});
    EXPECT_EQ(ownMoments(3), 1);
}

TEST_F(CommentaryFeed, EachShoeEffectIsShownOnOneRowAtMost) {
    wear({kAttackShoes, kDefenceShoes});
    ASSERT_TRUE(ShoesBuff::attackBoost() && ShoesBuff::defenceBoost());
    kicks.script = [](const LevelDataCondition&, MatchSimulator&) { return missed(); };
    playWholeMatch(4);
    int boosts = 0;
    int shields = 0;
    for (const MatchFeedRow& row : feed->rows()) {
        boosts += row.isAttackBoost;
        shields += row.isShield;
    }
    EXPECT_EQ(boosts, 1) << "the extra chance always comes";
    EXPECT_LE(shields, 1);
    EXPECT_EQ(shields == 1, MatchSession::instance()->defenceBoostWorked);
}

}  // namespace
}  // namespace brv::test
