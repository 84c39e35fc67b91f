// The match screen's skip buttons in the real toolkit (offscreen) on a new career of the shipped
// world, with a scripted kick scene: inert and hidden outside a development run; in one, each
// result button ends the match with its score and the player's figures and hands it to the
// round end, a draw in a cup tie that needs a winner goes on to extra time, and the last
// minutes button restarts the clock at minute 45 of the second half.
#include <set>

#include "debug/skip/SKipMatch.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "support/RealTimePump.hpp"
#include "ui/MatchScreenFixture.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MyMatchResultView.hpp"

namespace brv::test {
namespace {

using Outcome = SKipMatch::Outcome;
constexpr const char* kStrip = "MatchSimulateView/Panel/debugSkip/buttons/";
constexpr float kPartLimit = 900.0f;  // s of stepped time for one part of a match

TEST(ForcedMatchGoals, EveryScoreOfEachOutcomesRange) {
    Random::seed(5);
    using Scores = std::set<std::pair<int, int>>;
    const Scores win{{2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}};
    Scores lose;
    for (auto [mine, other] : win) lose.insert({other, mine});
    for (auto [outcome, expected] :
         {std::pair{Outcome::Win, win}, std::pair{Outcome::Lose, lose},
          std::pair{Outcome::Draw, Scores{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}}) {
        Scores seen;
        for (int i = 0; i < 500; ++i) {
            const SKipMatch::Goals g = SKipMatch::forcedGoals(outcome);
            seen.insert({g.mine, g.other});
        }
        EXPECT_EQ(seen, expected) << static_cast<int>(outcome);
    }
}

class SKipMatchTest : public MatchScreenFixture {
protected:
    SKipMatchTest() {
        MatchSimulateView::addDebugTools = [](GameObject& match) {
            match.addComponent<SKipMatch>();
        };
        editorRun(true);
    }
    ~SKipMatchTest() override { MatchSimulateView::addDebugTools = nullptr; }

    void editorRun(bool on) {
        static_cast<FixedPlatformServices&>(engine.platform()).setEditorRun(on);
    }

    // Opens the match screen and waits until it takes taps.
    void open(const EncounterVO& evo) {
        view = MatchSimulateView::create(evo);
        ASSERT_NE(view, nullptr);
        driver->frames(2);
        sim = view->simulator();
        skip = view->gameObject().getComponent<SKipMatch>();
        ASSERT_NE(skip, nullptr);
        engine.runFor(0.8f);  // the scoreboard slides in
        driver->frames(1);
    }
    bool stripShown() const {
        GameObject* strip = view->gameObject().find("Panel/debugSkip");
        return strip && strip->activeInHierarchy();
    }
    std::string score(int side) const {
        const std::string path = "Panel/top/team" + std::to_string(side) + "Icon/scoreTxt";
        return view->gameObject().find(path)->getComponent<UiText>()->text();
    }
    // The round-end workers run threads, which need real time to pass.
    bool waitReal(const std::function<bool()>& done) { return pumpUntil(engine, done, 20.0); }

    MatchSimulateView* view = nullptr;
    MatchSimulator* sim = nullptr;
    SKipMatch* skip = nullptr;
};

TEST_F(SKipMatchTest, OutsideAnEditorRunItIsOffAndItsStripHidden) {
    editorRun(false);
    ASSERT_NO_FATAL_FAILURE(open(leagueFixture()));
    EXPECT_FALSE(skip->enabled());
    EXPECT_FALSE(stripShown());
    EXPECT_FALSE(driver->tapBlocker(std::string(kStrip) + "skipWin").empty());
    skip->skipWin();
    skip->skipToLastMinutes();
    EXPECT_FALSE(view->closing());
    EXPECT_TRUE(sim->isFirstHalf());
    EXPECT_EQ(sim->result.team1Goals + sim->result.team2Goals, 0);
}

TEST_F(SKipMatchTest, EachResultButtonEndsTheLeagueMatchWithItsScore) {
    struct Case {
        const char* button;
        Outcome outcome;
    };
    for (const Case& c : {Case{"skipWin", Outcome::Win},
                          {"skipLose", Outcome::Lose},
                          {"skipDraw", Outcome::Draw}}) {
        const int round = career().round;
        ASSERT_NO_FATAL_FAILURE(open(leagueFixture()));
        EXPECT_TRUE(stripShown());
        ASSERT_TRUE(driver->tap(std::string(kStrip) + c.button)) << c.button;
        EXPECT_TRUE(view->closing()) << c.button;
        const MatchResult r = sim->result;
        const int mine = sim->myTeamGoals(), other = sim->opponentTeamGoals();
        switch (c.outcome) {
            case Outcome::Win:
                EXPECT_TRUE(mine >= 2 && mine <= 4 && other <= 1);
                break;
            case Outcome::Lose:
                EXPECT_TRUE(other >= 2 && other <= 4 && mine <= 1);
                break;
            case Outcome::Draw:
                EXPECT_TRUE(mine == other && mine <= 3);
                break;
        }
        EXPECT_EQ(r.playerGoals, SKipMatch::kPlayerGoals);
        EXPECT_TRUE(r.playerAssist <= 5 && r.dribbleSucess <= 2 && r.passSucess <= 2);

        // The round end books it and the result screen follows.
        ASSERT_TRUE(waitReal([] { return MyMatchResultView::instance() != nullptr; })) << c.button;
        EXPECT_EQ(career().round, round + 1);
        const RoundRecords& booked = career().records.back();
        EXPECT_EQ(std::pair(booked.myTeamGoals, booked.opponentGoals), std::pair(mine, other));
        engine.destroy(&MyMatchResultView::instance()->gameObject());
        ASSERT_TRUE(waitReal([] { return MatchSimulator::instance() == nullptr; }));
    }
}

TEST_F(SKipMatchTest, ADrawInACupTieThatNeedsAWinnerGoesToExtraTime) {
    ASSERT_NO_FATAL_FAILURE(open(cupTie(6, 4)));  // one leg, the first knockout round
    ASSERT_TRUE(driver->tap(std::string(kStrip) + "skipDraw"));
    EXPECT_TRUE(sim->isExtraMatchTime());
    EXPECT_FALSE(view->closing());
    EXPECT_FALSE(view->continueShown());
    EXPECT_EQ(score(1), std::to_string(sim->result.team1Goals));
    EXPECT_EQ(score(1), score(2));

    // Pressed in extra time, a result ends the match.
    engine.runFor(2.0f);
    ASSERT_TRUE(driver->tap(std::string(kStrip) + "skipWin"));
    EXPECT_TRUE(view->closing());
    EXPECT_GT(sim->myTeamGoals(), sim->opponentTeamGoals());
    ASSERT_TRUE(waitReal([] { return MyMatchResultView::instance() != nullptr; }));
}

TEST_F(SKipMatchTest, TheLastMinutesButtonRestartsTheClockAtMinute45OfTheSecondHalf) {
    ASSERT_NO_FATAL_FAILURE(open(leagueFixture()));
    ASSERT_TRUE(engine.runUntil([this] { return sim->currentTime() >= 3; }, kPartLimit));
    ASSERT_TRUE(driver->tap(std::string(kStrip) + "skipToLastMinutes"));
    EXPECT_FALSE(sim->isFirstHalf());
    EXPECT_LE(sim->currentTime(), 46);
    EXPECT_GE(sim->currentTime(), 45);
    // Only the last minutes are left to play.
    EXPECT_TRUE(engine.runUntil([this] { return view->continueShown(); }, kPartLimit / 4));
    EXPECT_FALSE(sim->isExtraMatchTime());
    EXPECT_GE(sim->currentTime(), 45);
}

}  // namespace
}  // namespace brv::test
