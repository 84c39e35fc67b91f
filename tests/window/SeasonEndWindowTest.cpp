// A season played to its end in the game's window: a new career by touch, the weeks before the
// last league week closed behind the hub as the round ends close them, the last league match
// played through its screens, the season's end screen, and the career history with the season
// complete, each seen at 9:16, 3:4 and 9:21. Screenshots season_<nn>_<screen>.png and
// season_end_<aspect>.png, history_<aspect>.png.
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/round/HandleEndOfCupRoundThread.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/LeagueHistoryRender.hpp"
#include "ui/league/LeagueHistoryView.hpp"
#include "ui/league/LeagueOrCupEndView.hpp"
#include "window/RoadFixture.hpp"

namespace brv {
namespace {

using test::kPlayer;

class SeasonEndWindowTest : public test::RoadFixture {
protected:
    static LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }
    static int lastLeagueWeek() {
        return LeagueConfProxy::instance().getLeagueVOByIndex(career().myLeagueIndex)->totalRounds;
    }

    // Closes one week as its round end would: the player's match as a quick result, or the
    // weeks without his match skipped.
    bool closeWeek(const std::optional<EncounterVO>& evo) {
        LeagueStatusVO& vo = career();
        if (!evo) {
            return SkipNoMeRound::create(nullptr) &&
                   framesUntil([] { return SkipNoMeRound::instance() == nullptr; }, 60 * 60);
        }
        MatchResult r = QuickSimulateMatchUtil::getResult(evo->team1, evo->team2, evo->isLeague(),
                                                          evo->isCup());
        r.playerGoals = 1;
        if (evo->isLeague()) {
            return HandleEndOfLeagueRoundThread::run(r, vo.round, nullptr, false, false) &&
                   framesUntil([] { return HandleEndOfLeagueRoundThread::instance() == nullptr; },
                               60 * 60);
        }
        auto cup = CupSimulator::getCupStatusVO(evo->cupID);
        if (!cup) return false;
        if (cup->info()->isMustWinOrLoseRound(cup->round) &&
            CupSimulator::getResultOf2Teams(*evo, r) == 0)
            ++r.team1Goals;  // extra time decides it
        return HandleEndOfCupRoundThread::run(r, cup->cupID, cup->round, nullptr, false, false) &&
               framesUntil([] { return HandleEndOfCupRoundThread::instance() == nullptr; },
                           60 * 60);
    }
    // Every week up to the one of the last league match, which is left to be played.
    bool toLastLeagueWeek() {
        for (int step = 0; step < 400; ++step) {
            SimulateNoMeCupsBeforeRoundCommand().excute(false);
            LeagueStatusVO& vo = career();
            auto evo =
                AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
            if (evo && evo->isLeague() && vo.round == lastLeagueWeek()) return true;
            if (!closeWeek(evo)) return false;
        }
        return false;
    }
    void atEachAspect(const std::string& name) {
        for (auto [size, aspect] : {std::pair{QSize(540, 960), "9x16"},
                                    {QSize(720, 960), "3x4"},
                                    {QSize(411, 960), "9x21"}}) {
            host->window().view().resize(size);
            driver->frames(6);
            EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << name << " " << aspect;
            EXPECT_TRUE(driver->screenshot(name + "_" + aspect));
        }
        host->window().view().resize(QSize(540, 960));
        driver->frames(4);
    }
};

TEST_F(SeasonEndWindowTest, TheLastLeagueMatchEndsTheSeasonAndTheHistoryHoldsIt) {
    shotPrefix = "season";
    startGame();
    createCareer(kPlayer, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(toLastLeagueWeek());
    LeagueMainView::instance()->refreshView();
    atHub("hub_last_week");

    // The last league match: its results lead to the season's end instead of the standings.
    kicks_.result = [](const LevelDataCondition&, MatchSimulator&) { return test::goal(); };
    ASSERT_NO_FATAL_FAILURE(toPreMatch());
    ASSERT_TRUE(framesUntil([] { return ConfirmNextMatchView::instance() != nullptr; }, 300));
    ASSERT_TRUE(framesUntil(
        [this] {
            pressWhenReady(ConfirmNextMatchView::instance(), "startBtn", "last_prematch");
            auto* match = engine->findObjectOfType<MatchSimulateView>();
            if (match && match->continueShown() && driver->tapBlocker(test::kContinueBtn).empty())
                tap(test::kContinueBtn);
            pressWhenReady(MyMatchResultView::instance(), "closeBtn", "last_rewards");
            pressWhenReady(AllMatchResultView::instance(), "continueBtn", "last_round_results");
            return LeagueOrCupEndView::instance() != nullptr;
        },
        60 * 600));
    EXPECT_EQ(SimpleLeaderboardView::instance(), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("LeagueOrCupEndView/Panel"));
    driver->frames(test::kSettleFrames);
    EXPECT_EQ(LeagueOrCupEndView::instance()->nameTxt->text(),
              LeagueConfProxy::instance().getLeagueVOByIndex(career().myLeagueIndex)->name);
    atEachAspect("season_end");

    // Closing reloads the career scene, whose start goes on: the weeks of cups still running,
    // then the contract's result, which records whether every target was met.
    tap("LeagueOrCupEndView/Panel/btns/closeBtn");
    ASSERT_TRUE(framesUntil([] { return LeagueOrCupEndView::instance() == nullptr; }, 300));
    bool judged = false;
    ASSERT_TRUE(framesUntil(
        [&] {
            spendASkillPoint("season_skills");
            if (auto* result = ContractResultView::instance(); result && result->ready())
                judged = pressWhenReady(result, "continueBtn", "contract_result") || judged;
            return LeagueMainView::instance() && !LeagueMainView::instance()->leaving();
        },
        60 * 120));
    atHub("hub_after_season");
    EXPECT_TRUE(judged) << "the contract's result came before the hub";

    // The history's last page is the season just completed: every league week recorded.
    ASSERT_NE(LeagueHistoryView::create(), nullptr);
    driver->frames(60 * 3);
    auto pages = engine->findObjectsOfType<LeagueHistoryRender>();
    ASSERT_EQ(pages.size(), 1u);
    const std::string all = std::to_string(lastLeagueWeek());
    GameObject* first = pages[0]->gameObject().find("Panel/infoList/row/Text");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getComponent<UiText>()->text().find(all + "/" + all), std::string::npos);
    // The contract's honour is the result's verdict.
    GameObject* honour = pages[0]->gameObject().find("Panel/honors/a9/Icon");
    ASSERT_NE(honour, nullptr);
    EXPECT_EQ(honour->getComponent<UiImage>()->source(), career().finishContract
                                                             ? "achievementicons/9_active"
                                                             : "achievementicons/9_inactive");
    atEachAspect("history");
}

}  // namespace
}  // namespace brv
