// The competition screen in the game's own window, opened from the hub's table tile over a
// career whose first cup has been played into its knockout stage: every tab, another league, the
// cup's groups and bracket, a tap on a table row and the way back, on a phone (9:16), a wide
// (3:4) and a tall (9:21) window, two league weeks into the season. Screenshots competition_*.png.
#include <gtest/gtest.h>

#include <string>

#include "CareerWindowFixture.hpp"
#include "career/cups/CupCareer.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/cup/KnockoutView.hpp"
#include "ui/league/LeagueAndCupInfoView.hpp"
#include "ui/league/LeagueLeaderBoardRender.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/TeamInfoView.hpp"
#include "ui/pickers/CupOrLeagueRender.hpp"

namespace brv {
namespace {

constexpr const char* kScreen = "LeagueAndCupInfoView";
constexpr int kBoardFrames = 80;    // a board built and its rows slid in
constexpr int kSwitchFrames = 150;  // the old board out, the new one in
constexpr int kLeagueWeeks = 2;     // played before the screen opens

class CompetitionWindowTest : public test::CareerWindowFixture {
protected:
    // A career whose first cup stands two rounds into its knockout stage, the hub open on it,
    // and the competition screen opened by the hub's table tile.
    void openFromHub(QSize size, int lang = 1) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        const auto& vo = test::HubCareer::career();
        ASSERT_FALSE(vo.cupStatus.empty());
        cupID = vo.cupStatus.front()->cupID;
        QuickSimulateMatchUtil::initRandom();
        for (const auto& cup : vo.cupStatus) {
            if (cup->info()->maxTeams == 32 && !bigCupID) bigCupID = cup->cupID;
            const int upTo = cup->info()->totalRoundsInGroupStage() + 2;
            while (cup->round <= upTo) test::playRound(*cup);
        }
        playLeagueWeeks(kLeagueWeeks);
        openWindow(size, "brv-competition-window-settings.json", lang, false);
        ASSERT_NE(LeagueMainView::create(), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/tableBtn", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor(std::string(kScreen) + "/Panel/board/LeagueLeaderboardView"));
        driver->frames(kBoardFrames);
    }
    // League weeks closed by the round-end worker, the player's side winning 2-0, so that the
    // tables have their marks; stops at a week of a cup match.
    void playLeagueWeeks(int weeks) {
        LeagueStatusVO& vo = test::HubCareer::career();
        for (int w = 0; w < weeks; ++w) {
            auto status = vo.myTeamStatus();
            auto fixture = AllEncounterUtil::getEncounterVO(
                vo.myTeam, vo.round, status ? status->leagueIndex : vo.myLeagueIndex, true);
            if (!fixture || !fixture->isLeague()) return;
            MatchResult result;
            result.team1 = fixture->team1;
            result.team2 = fixture->team2;
            (fixture->team1 == vo.myTeam ? result.team1Goals : result.team2Goals) = 2;
            HandleEndOfLeagueRoundThread::run(result, vo.round, nullptr, false, false);
            while (HandleEndOfLeagueRoundThread::instance()) engine->step();
        }
    }
    bool tapTab(const char* tab) {
        bool tapped = driver->tap(std::string(kScreen) + "/Panel/top/btns/" + tab, Pointer::Touch);
        driver->frames(kBoardFrames);
        return tapped;
    }
    // Picks a competition in the picker of the switch button: a cup by id, else the league row
    // at that place of the league tab.
    void pick(int cup, int leagueRow = 0) {
        ASSERT_TRUE(driver->tap(std::string(kScreen) + "/Panel/top/league", Pointer::Touch));
        ASSERT_TRUE(driver->waitForFullScale("ChooseCupOrLeagueView/Panel"));
        if (cup && screen()->isLeague()) {  // a cup shown opens the picker on its cups
            ASSERT_TRUE(driver->tap("ChooseCupOrLeagueView/Panel/tabs/cupBtn", Pointer::Touch));
            driver->frames(20);
        }
        const CupOrLeagueRender* row = nullptr;
        int at = 0;
        for (auto* r : engine->findObjectsOfType<CupOrLeagueRender>()) {
            if (!r->gameObject().activeInHierarchy()) continue;
            const auto* vo = r->dataAs<CupVO>();
            if (cup ? vo && vo->id == cup : !vo && at++ == leagueRow) row = r;
        }
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(driver->tap(row->gameObject(), Pointer::Touch));
        driver->frames(kSwitchFrames);
    }
    void shot(const std::string& name) {
        EXPECT_TRUE(driver->screenshot("competition_" + name));
        EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    }
    LeagueAndCupInfoView* screen() const { return LeagueAndCupInfoView::instance(); }

    int cupID = 0;     // the first running cup
    int bigCupID = 0;  // the first running cup of 32 teams
};

TEST_F(CompetitionWindowTest, OnAPhoneEveryTabLeagueAndCupAndBackToTheHub) {
    openFromHub(QSize(540, 960));
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->isLeague());
    shot("table");
    for (const char* tab : {"schedule", "scorer", "assist", "table"}) {
        ASSERT_TRUE(tapTab(tab)) << tab;
        shot(std::string("league_") + tab);
        EXPECT_EQ(driver->tapBlocker(std::string(kScreen) + "/Panel/top/btns/" + tab).empty(),
                  false)
            << "the current tab takes no tap";
    }
    // A row of the table: the team's information over the table, closed by the back key.
    auto rows = engine->findObjectsOfType<LeagueLeaderBoardRender>();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(driver->tap(rows.front()->gameObject(), Pointer::Touch));
    ASSERT_TRUE(driver->waitForFullScale("TeamInfoView/Panel"));
    shot("team_info");
    driver->back();
    for (int frame = 0; frame < 120 && TeamInfoView::instance(); ++frame) driver->frames(1);
    ASSERT_EQ(TeamInfoView::instance(), nullptr) << "the back key closes the popup";
    driver->frames(kBoardFrames);

    ASSERT_NO_FATAL_FAILURE(pick(0, 1));  // another league
    EXPECT_NE(screen()->leagueIndex, test::HubCareer::career().myLeagueIndex);
    shot("other_league");

    ASSERT_NO_FATAL_FAILURE(pick(cupID));
    ASSERT_FALSE(screen()->isLeague());
    EXPECT_EQ(screen()->cupID, cupID);
    shot("groups");
    ASSERT_TRUE(tapTab("knockout"));
    ASSERT_NE(dynamic_cast<KnockoutView*>(screen()->currentView()), nullptr);
    shot("bracket");
    if (bigCupID) {  // a round of 16 at either end: the lower half is dragged up into view
        ASSERT_NO_FATAL_FAILURE(pick(bigCupID));  // another cup keeps the bracket tab
        ASSERT_NE(dynamic_cast<KnockoutView*>(screen()->currentView()), nullptr);
        shot("bracket_32");
        glm::vec2 at =
            screen()->currentView()->gameObject().getComponent<UiElement>()->screenCentre();
        EXPECT_TRUE(
            driver->drag(at - glm::vec2(0, 150), at + glm::vec2(0, 250), 20, Pointer::Touch));
        driver->frames(40);
        shot("bracket_32_lower");
    }
    for (const char* tab : {"schedule", "scorer", "table"}) {
        ASSERT_TRUE(tapTab(tab)) << tab;
        shot(std::string("cup_") + tab);
    }

    ASSERT_TRUE(driver->tap(std::string(kScreen) + "/backBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("LeagueMainView/Panel"));
    driver->frames(kSwitchFrames);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_NE(LeagueMainView::instance(), nullptr);
}

TEST_F(CompetitionWindowTest, WideAndTallWindowsAndEveryLanguageHoldTheTableGroupsAndBracket) {
    struct Shape {
        QSize size;
        const char* name;
        int lang;
    };
    // Spanish, Chinese, Italian and Portuguese, so that every language's tab names are seen.
    for (const Shape& shape :
         {Shape{QSize(720, 960), "wide", 3}, Shape{QSize(432, 1008), "tall", 2},
          Shape{QSize(540, 960), "it", 5}, Shape{QSize(432, 1008), "pt", 4}}) {
        SCOPED_TRACE(shape.name);
        openFromHub(shape.size, shape.lang);
        shot(std::string("table_") + shape.name);
        ASSERT_NO_FATAL_FAILURE(pick(cupID));
        shot(std::string("groups_") + shape.name);
        ASSERT_TRUE(tapTab("knockout"));
        shot(std::string("bracket_") + shape.name);
        if (bigCupID) {
            ASSERT_NO_FATAL_FAILURE(pick(bigCupID));
            shot(std::string("bracket_32_") + shape.name);
        }
        TearDown();
    }
}

}  // namespace
}  // namespace brv
