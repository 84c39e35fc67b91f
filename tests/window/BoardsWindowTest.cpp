// The competition screen's schedule and scorer boards, the team popup and the social score
// rows in the game's own window, each on a wide (3:4), a phone (9:16) and a tall (9:21) window,
// after three league weeks and a cup round in which the player scored: screenshots
// boards_<board>_<aspect>.png. A raw text key shown fails.
#include <QSize>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CareerWindowFixture.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"
#include "support/CannedWeb.hpp"
#include "support/CupCareer.hpp"
#include "support/LeagueWeek.hpp"
#include "ui/cup/CupScheduleView.hpp"
#include "ui/league/LeagueAndCupInfoView.hpp"
#include "ui/league/LeagueScheduleView.hpp"
#include "ui/league/ScorerAndAssisterLeaderBoardView.hpp"
#include "ui/league/TeamInfoView.hpp"
#include "ui/social/FBScoreRender.hpp"
#include "window/WindowShapes.hpp"

namespace brv {
namespace {

class BoardsWindowTest : public test::CareerWindowFixture {
protected:
    void look(const std::string& board) {
        test::lookOnEveryShape(*host, *driver, "boards_" + board);
    }
    // The board in, looked at, then closed and gone.
    void showBoard(ALeagueLeaderBoard* board, const std::string& name) {
        ASSERT_NE(board, nullptr) << name;
        driver->frames(90);  // the header slides in, the rows one after another
        look(name);
        board->close();
        driver->frames(75);
    }
};

TEST_F(BoardsWindowTest, EveryBoardAndThePopupOnEveryWindowShape) {
    ASSERT_NO_FATAL_FAILURE(openCareer("Noor Halvik"));
    QuickSimulateMatchUtil::initRandom();
    test::playLeagueWeek(*engine, 2, 1);
    test::playLeagueWeek(*engine, 1, 2);
    test::playLeagueWeek(*engine, 0, 0);
    auto cup = test::clubCup();
    ASSERT_NE(cup, nullptr);
    test::playCupRound(*cup, true, 1);
    openWindow(QSize(540, 960), "brv-boards-window-settings.json", 1, false);
    const LeagueStatusVO& vo = test::HubCareer::career();

    showBoard(LeagueScheduleView::create(""), "league_schedule");
    showBoard(CupScheduleView::create(cup->cupID), "cup_schedule");
    showBoard(ScorerAndAssisterLeaderBoardView::create(vo.myLeagueIndex, 0, true), "scorers");
    showBoard(ScorerAndAssisterLeaderBoardView::create("", cup->cupID, false), "cup_assisters");
    showBoard(ScorerAndAssisterLeaderBoardView::create("", 999, true), "no_scorers");

    // The club picker over a schedule.
    auto* schedule = LeagueScheduleView::create("");
    driver->frames(60);
    ASSERT_TRUE(driver->tap("LeagueScheduleView/top/teamBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitForFullScale("ChooseTeamView/Panel"));
    driver->frames(20);
    EXPECT_TRUE(driver->screenshot("boards_team_picker"));
    ASSERT_TRUE(driver->tap("ChooseTeamView/Panel/closeBtn", Pointer::Touch));
    driver->frames(60);
    schedule->close();
    driver->frames(75);

    ASSERT_NE(TeamInfoView::create(vo.myTeam, vo.myLeagueIndex, 0), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("TeamInfoView/Panel"));
    look("team_info");
    ASSERT_TRUE(driver->tap("TeamInfoView/Panel/closeBtn", Pointer::Touch));
    driver->frames(5);
    ASSERT_NE(TeamInfoView::create(vo.myTeam, "", cup->cupID), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("TeamInfoView/Panel"));
    look("team_info_cup");
    driver->back();
    driver->frames(5);
    EXPECT_EQ(TeamInfoView::instance(), nullptr);

    // Social score rows, one a downloaded picture, stacked by hand.
    // Every picture request is answered with one picture of the game's own files.
    auto web = std::make_unique<test::CannedWeb>();
    web->answer.status = 200;
    std::ifstream file(BRV_SOURCE_DIR "/assets/clothes/3/body.png", std::ios::binary);
    web->answer.body.assign(std::istreambuf_iterator<char>(file), {});
    engine->setWeb(std::move(web));
    engine->settings().setString(FBScoreVO::kGraphSetting, "https://graph.example/");
    const char* names[] = {"Ines Araújo", "王芳", "Luca Bellandi", "Sam Okafor"};
    for (int place = 1; place <= 4; ++place) {
        GameObject* row = UiElement::instantiate(FBScoreRender::kTemplate);
        ASSERT_NE(row, nullptr);
        // Offsets count upwards, so rows go down by negative ones.
        row->getComponent<UiElement>()->setSize({656.0f, 104.0f});
        row->getComponent<UiElement>()->setOffset({32.0f, -160.0f - 120.0f * (place - 1)});
        FBScoreVO entry;
        entry.order = place;
        entry.name = names[place - 1];
        entry.score = 3200 - 450 * place;
        entry.date = "2026-03-1" + std::to_string(place);
        entry.id = std::to_string(place);
        row->addComponent<FBScoreRender>()->setData(entry);
    }
    driver->frames(100);  // the last medal is in after 1.21 s and its fade
    EXPECT_TRUE(driver->screenshot("boards_social_rows"));
}

// The schedule and ranking tabs inside the competition screen, where the boards live.
TEST_F(BoardsWindowTest, TheBoardsInTheCompetitionScreensTabs) {
    ASSERT_NO_FATAL_FAILURE(openCareer("Noor Halvik"));
    QuickSimulateMatchUtil::initRandom();
    test::playLeagueWeek(*engine, 2, 1);
    test::playLeagueWeek(*engine, 1, 1);
    openWindow(test::kPhoneShape, "brv-boards-hosted-settings.json", 1, false);
    LeagueAndCupInfoView* screen = LeagueAndCupInfoView::create();
    ASSERT_NE(screen, nullptr);
    driver->frames(90);
    const std::pair<int, const char*> tabs[] = {{LeagueAndCupInfoView::kScheduleTab, "schedule"},
                                                {LeagueAndCupInfoView::kScorerTab, "scorers"},
                                                {LeagueAndCupInfoView::kAssistTab, "assisters"}};
    for (auto [tab, name] : tabs) {
        screen->onSwitchTable(tab);
        driver->frames(90);
        GameObject* area = engine->find("LeagueAndCupInfoView");
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getComponentsInChildren<ALeagueLeaderBoard>().size(), 1u) << name;
        look(std::string("hosted_") + name);
    }
}

// Every language's longest texts where they are tightest: the schedule rows' own line, the
// board titles, the popup's tiles. Screenshots boards_lang<id>_<screen>.png.
TEST_F(BoardsWindowTest, TheBoardsAndThePopupInEveryLanguage) {
    ASSERT_NO_FATAL_FAILURE(openCareer("Noor Halvik"));
    QuickSimulateMatchUtil::initRandom();
    test::playLeagueWeek(*engine, 2, 1);
    openWindow(test::kPhoneShape, "brv-boards-lang-settings.json", 1, false);
    const LeagueStatusVO& vo = test::HubCareer::career();
    for (int lang = 1; lang <= 5; ++lang) {
        LM::CURRENT_LANG(lang);
        const std::string prefix = "boards_lang" + std::to_string(lang) + "_";
        auto* schedule = LeagueScheduleView::create("");
        driver->frames(90);
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << lang;
        EXPECT_TRUE(driver->screenshot(prefix + "schedule"));
        schedule->close();
        driver->frames(75);
        auto* assists = ScorerAndAssisterLeaderBoardView::create(vo.myLeagueIndex, 0, false);
        driver->frames(90);
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << lang;
        EXPECT_TRUE(driver->screenshot(prefix + "assisters"));
        assists->close();
        driver->frames(75);
        ASSERT_NE(TeamInfoView::create(vo.myTeam, vo.myLeagueIndex, 0), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("TeamInfoView/Panel"));
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << lang;
        EXPECT_TRUE(driver->screenshot(prefix + "team_info"));
        TeamInfoView::instance()->close();
        driver->frames(5);
    }
}

}  // namespace
}  // namespace brv
