// The game services' screens in the game's window, by touch. Signed in through the local
// services: the career scores open from the history, each total is posted and its board shows
// the best kept, and the achievements list the unlocked and counted ones. Signed out: a total
// asks for a sign-in first and says when it worked, and the offer after a new career stays on
// a failed sign-in and goes on to the hub when declined. Every screen at 3:4, 9:16 and 9:21.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CareerWindowFixture.hpp"
#include "WindowShapes.hpp"
#include "data/career/RoundRecords.hpp"
#include "data/text/LM.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "economy/gameservices/LocalGameServices.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "support/ExpectLog.hpp"
#include "support/ReportedAchievements.hpp"
#include "ui/gameservices/LocalAchievementRender.hpp"
#include "ui/gameservices/LocalAchievementRow.hpp"
#include "ui/gameservices/LocalAchievementsView.hpp"
#include "ui/gameservices/LocalLeaderboardView.hpp"
#include "ui/league/ConnectGPlayAlert.hpp"
#include "ui/league/ConnectGPlayView.hpp"
#include "ui/league/LeagueHistoryView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/SubmitScoreView.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv::test {
namespace {

constexpr const char* kRows = "SubmitScoreView/Panel/rows/";
constexpr const char* kSettings = "brv-gameservices-window-settings.json";

class GameServicesWindowTest : public CareerWindowFixture {
protected:
    // The window over a career whose player has 37 goals and 12 assists this season.
    void open(int lang) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        RoundRecords r;
        r.myTeam = HubCareer::career().myTeam;
        r.opponentTeam = r.myTeam + 1;
        r.playerGoals = 37;
        r.assist = 12;
        HubCareer::career().records = {r};
        // The counted progress lives in the settings: each run starts from none.
        std::filesystem::remove(std::filesystem::temp_directory_path() / kSettings);
        openWindow(kPhoneShape, kSettings, lang, true);
    }
    std::string text(const std::string& path) const {
        auto* label = engine->find(path) ? engine->find(path)->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    std::vector<GameHint*> toasts() const { return engine->findObjectsOfType<GameHint>(); }
    // Opens the career scores from the history's star button.
    void openScores() {
        ASSERT_NE(LeagueHistoryView::create(), nullptr);
        ASSERT_TRUE(driver->waitFor("LeagueHistoryView/Panel/top/scoreBtn"));
        driver->frames(60);
        ASSERT_TRUE(driver->tap("LeagueHistoryView/Panel/top/scoreBtn", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor("SubmitScoreView/Panel"));
        driver->frames(40);  // its pictures are drawn before the window changes shape
    }
    void closeOverlay(const char* path) {
        ASSERT_TRUE(driver->tap(path, Pointer::Touch));
        driver->frames(60);
    }
};

TEST_F(GameServicesWindowTest, TotalsArePostedAndTheKeptBoardsAndAchievementsShow) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    ASSERT_NE(GPlayService::create(), nullptr);
    driver->frames(3);  // the launch sign-in of the local services
    ASSERT_TRUE(GPlayService::instance()->isReady());
    ASSERT_NO_FATAL_FAILURE(openScores());
    EXPECT_EQ(text(std::string(kRows) + "goalBtn/goalTxt"), "37");
    EXPECT_EQ(text(std::string(kRows) + "assistBtn/assistTxt"), "12");
    EXPECT_EQ(text(std::string(kRows) + "valueBtn/valueTxt").rfind("€", 0), 0u);
    EXPECT_FALSE(engine->find(SubmitScoreView::kLoading)) << "no loading card before a post";
    lookOnEveryShape(*host, *driver, "scores_en");

    // A total posted opens its board with the best score kept.
    ASSERT_TRUE(driver->tap(std::string(kRows) + "goalBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("LocalLeaderboardView/Panel"));
    driver->frames(50);
    EXPECT_EQ(text("LocalLeaderboardView/Panel/titleTxt"), LM::getText("boardGoals"));
    EXPECT_EQ(text("LocalLeaderboardView/Panel/best/scoreTxt"), "37");
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->desc, LM::getText("scoreUploadSucess"));
    lookOnEveryShape(*host, *driver, "board_goals_en");
    closeOverlay("LocalLeaderboardView/Panel/closeBtn");
    EXPECT_EQ(engine->find("LocalLeaderboardView"), nullptr);

    ASSERT_TRUE(driver->tap(std::string(kRows) + "valueBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("LocalLeaderboardView/Panel"));
    driver->frames(50);
    EXPECT_EQ(text("LocalLeaderboardView/Panel/best/scoreTxt"),
              text(std::string(kRows) + "valueBtn/valueTxt"));
    driver->screenshot("board_value_en_916");
    driver->back();  // the back key closes the board, not the scores
    driver->frames(60);
    EXPECT_EQ(engine->find("LocalLeaderboardView"), nullptr);
    ASSERT_NE(engine->find("SubmitScoreView"), nullptr);

    // The achievements: two unlocked, one counted part of the way.
    AchievementUtil::unlock(AchievementIDS::achievement_first_goal);
    AchievementUtil::unlock(AchievementIDS::achievement_hat_trick);
    AchievementUtil::increase(AchievementIDS::achievement_1000_goals, 37);
    driver->frames(2);
    ASSERT_TRUE(driver->tap("SubmitScoreView/Panel/achievementBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("LocalAchievementsView/Panel"));
    driver->frames(60);
    auto* list = engine->findObjectOfType<LocalAchievementsView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->shown().size(), AchievementIDS::all().size());
    EXPECT_EQ(text("LocalAchievementsView/Panel/countTxt"),
              LM::getText("achUnlocked", {"2", std::to_string(AchievementIDS::all().size())}));
    lookOnEveryShape(*host, *driver, "achievements_en");
    // The counted ones come last, with their progress.
    GameObject* rows = engine->find("LocalAchievementsView/Panel/list");
    ASSERT_NE(rows, nullptr);
    glm::vec2 centre = rows->getComponent<UiElement>()->screenCentre();
    for (int i = 0; i < 6; ++i) {  // the finger goes up (window points count y upwards)
        EXPECT_TRUE(driver->drag(centre - glm::vec2(0, 250), centre + glm::vec2(0, 250), 20,
                                 Pointer::Touch));
        driver->frames(30);
    }
    LocalAchievementRender* goals = nullptr;
    for (auto* row : engine->findObjectsOfType<LocalAchievementRender>())
        if (row->dataAs<LocalAchievementRow>()->key == AchievementIDS::achievement_1000_goals)
            goals = row;
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->gameObject().find("Panel/progress/countTxt")->getComponent<UiText>()->text(),
              "37 / 1000");
    EXPECT_TRUE(goals->gameObject().find("Panel/progress")->activeSelf());
    driver->screenshot("achievements_counted_en_916");
    closeOverlay("LocalAchievementsView/Panel/closeBtn");
    EXPECT_EQ(engine->find("LocalAchievementsView"), nullptr);

    closeOverlay("SubmitScoreView/Panel/top/closeBtn");
    EXPECT_EQ(engine->find("SubmitScoreView"), nullptr);
    EXPECT_NE(engine->find("LeagueHistoryView"), nullptr);
}

TEST_F(GameServicesWindowTest, TheScreensReadInEveryLanguage) {
    ASSERT_NO_FATAL_FAILURE(open(2));
    GPlayService::create();
    driver->frames(3);
    AchievementUtil::increase(AchievementIDS::achievement_500_assists, 12);
    driver->frames(2);
    for (int lang : {2, 3, 4, 5}) {
        LM::CURRENT_LANG(lang);
        ASSERT_NO_FATAL_FAILURE(openScores());
        std::string suffix = "_" + std::to_string(lang);
        lookOnEveryShape(*host, *driver, "scores" + suffix);
        ASSERT_TRUE(driver->tap(std::string(kRows) + "assistBtn", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor("LocalLeaderboardView/Panel"));
        driver->frames(50);
        EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
        driver->screenshot("board_assists" + suffix + "_916");
        closeOverlay("LocalLeaderboardView/Panel/closeBtn");
        ASSERT_TRUE(driver->tap("SubmitScoreView/Panel/achievementBtn", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor("LocalAchievementsView/Panel"));
        driver->frames(60);
        lookOnEveryShape(*host, *driver, "achievements" + suffix);
        closeOverlay("LocalAchievementsView/Panel/closeBtn");
        closeOverlay("SubmitScoreView/Panel/top/closeBtn");
        engine->destroy(engine->find("LeagueHistoryView"));
        driver->frames(2);
    }
}

TEST_F(GameServicesWindowTest, SignedOutTheScoresAskForASignInAndTheOfferWaitsForOne) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    ReportedAchievements& platform = ReportedAchievements::install(false);
    platform.answersSignIn = false;
    driver->frames(3);
    ASSERT_NO_FATAL_FAILURE(openScores());

    // A total asks for a sign-in instead; once it worked a toast says so and the next tap posts.
    ASSERT_TRUE(driver->tap(std::string(kRows) + "goalBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("ConnectGPlayAlert/Panel"));
    driver->frames(40);
    EXPECT_TRUE(platform.scores.empty());
    EXPECT_EQ(text("ConnectGPlayAlert/Panel/Text"), LM::getText("connectGP"));
    lookOnEveryShape(*host, *driver, "signin_prompt_en");
    int before = platform.signIns;
    ASSERT_TRUE(driver->tap("ConnectGPlayAlert/Panel/btns/okBtn", Pointer::Touch));
    driver->frames(20);
    EXPECT_EQ(engine->find("ConnectGPlayAlert"), nullptr);
    EXPECT_EQ(platform.signIns, before + 1);
    platform.signedIn_ = true;
    GPlayService::instance()->OnConnectSuccessHandler.emit();
    driver->frames(2);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->desc, LM::getText("connectGPSuccess"));
    driver->frames(200);  // the toast goes
    ASSERT_TRUE(driver->tap(std::string(kRows) + "goalBtn", Pointer::Touch));
    driver->frames(2);
    ASSERT_EQ(platform.scores.size(), 1u);
    EXPECT_EQ(platform.scores[0].second, 37);
    EXPECT_EQ(platform.leaderboardScreens.size(), 1u);
    closeOverlay("SubmitScoreView/Panel/top/closeBtn");
    engine->destroy(engine->find("LeagueHistoryView"));

    // The offer after a new career: a failed sign-in says so and the offer stays; not now goes on.
    platform.signedIn_ = false;
    platform.answersSignIn = true;
    platform.signInSucceeds = false;
    ASSERT_NE(ConnectGPlayView::create(), nullptr);
    ASSERT_TRUE(driver->waitFor("ConnectGPlayView/Panel"));
    driver->frames(20);
    lookOnEveryShape(*host, *driver, "signin_offer_en");
    {
        LogCapture log;  // the failed sign-in is a warning
        ASSERT_TRUE(driver->tap("ConnectGPlayView/Panel/btns/okBtn", Pointer::Touch));
        driver->frames(40);
    }
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_EQ(text("Alert/Panel/Text"), LM::getText("connectGPFail"));
    driver->screenshot("signin_offer_failed_en_916");
    ASSERT_TRUE(driver->tap("Alert/Panel/btns/okBtn", Pointer::Touch));
    driver->frames(20);
    ASSERT_NE(engine->find("ConnectGPlayView"), nullptr) << "the offer stays after a failure";
    ASSERT_TRUE(driver->tap("ConnectGPlayView/Panel/btns/cancelBtn", Pointer::Touch));
    driver->frames(3);
    EXPECT_EQ(engine->find("ConnectGPlayView"), nullptr);
    EXPECT_EQ(engine->findObjectsOfType<LeagueMainView>().size(), 1u);
}

}  // namespace
}  // namespace brv::test
