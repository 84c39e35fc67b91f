// A career's league match in the game's own window, its chances played in the real kick scene
// by touch as a player plays them: from the hub through the pre-match screen to the match at its
// fastest speed; at each chance of the player a drag back from the ball aims at the side of the
// goal away from the keeper, a tap on the enlarged ball shoots, and once the attempt is over the
// match screen comes back with its clock running and, after a goal, the player's side one up on
// the scoreboard. Chances are taken until one scores. Screenshots career_kick_*: the scene on
// entry, mid-drag, the overlay, the ball in flight, the goal and the new score; and one real
// career chance from each of the five cameras. A logged error or a missing text ("UD-") fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "CareerWindowFixture.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "data/match/KickType.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/ItemVO.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/StartLeagueKickCommand.hpp"
#include "kick/setup/InitScene.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/app/GameWindow.hpp"
#include "support/MatchDayRoad.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/shop/ItemRender.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "window/LeagueLevelForCamera.hpp"
#include "window/TouchChance.hpp"

namespace brv {
namespace {

constexpr const char* kTop = "MatchSimulateView/Panel/top/";
constexpr const char* kContinueBtn = "MatchSimulateView/Panel/bottom/continue/continueBtn";
constexpr int kPartFrames = 60 * 240;  // frames a part of a match may take at its fastest
constexpr int kSceneFrames = test::TouchChance::kSceneFrames;

class CareerKickTest : public test::CareerWindowFixture {
protected:
    void SetUp() override {
        CareerWindowFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(openCareer("Iker Salcedo"));
        openWindow(QSize(540, 960), "brv-career-kick-settings.json", 1, true);
        chance = std::make_unique<test::TouchChance>(
            *engine, *driver, [this](const std::string& name) { shot(name); });
    }
    void TearDown() override {
        chance.reset();
        CareerWindowFixture::TearDown();
    }

    void drawn(int frames) { chance->drawn(frames); }
    bool framesUntil(const std::function<bool()>& done, int limit) {
        return chance->framesUntil(done, limit);
    }
    void shot(const std::string& name) {
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << name;
        EXPECT_TRUE(driver->screenshot("career_kick_" + name));
    }
    std::string shown(const std::string& path) {
        GameObject* label = engine->find(path);
        return label ? label->getComponent<UiText>()->text() : std::string();
    }
    int scoreboardGoals() {
        return std::stoi("0" + shown(std::string(kTop) + "team1Icon/scoreTxt")) +
               std::stoi("0" + shown(std::string(kTop) + "team2Icon/scoreTxt"));
    }

    // The career scene, with the hub come in.
    void toHub() {
        engine->loadScene("LeagueScene");
        driver->frames(2);
        ASSERT_TRUE(driver->waitFor("LeagueMainView/Panel", 10.0f));
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    }
    // The hub, its start button, the pre-match screen's start: the match screen at its fastest.
    void startMatchFromHub() {
        ASSERT_NO_FATAL_FAILURE(toHub());
        driver->frames(40);
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor("ConfirmNextMatchView/Panel"));
        ASSERT_TRUE(driver->waitForFullScale("ConfirmNextMatchView/Panel"));
        ASSERT_TRUE(framesUntil(
            [this] {
                return driver->tapBlocker("ConfirmNextMatchView/Panel/bottom/startBtn").empty();
            },
            300));
        ASSERT_TRUE(driver->tap("ConfirmNextMatchView/Panel/bottom/startBtn", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor(std::string(kTop) + "timeInfo/accBtn", 10.0f));
        driver->frames(50);  // the scoreboard slides in
        view = MatchSimulateView::instance();
        ASSERT_NE(view, nullptr);
        sim = view->simulator();
        ASSERT_NE(sim, nullptr);
        for (int taps = 0; taps < 3 && std::abs(sim->timeScale - 0.1f) > 1e-4f; ++taps)
            ASSERT_TRUE(driver->tap(std::string(kTop) + "timeInfo/accBtn", Pointer::Touch));
        ASSERT_FLOAT_EQ(sim->timeScale, 0.1f);
    }

    bool kickSceneReady() { return chance->ready(); }
    bool matchScreenBack() { return chance->matchScreenBack(); }

    // The shop's row of an item, scrolled into view; null when the list has none.
    GameObject* shopRow(int itemID) {
        SimpleVList* list = ItemView::instance() ? ItemView::instance()->list() : nullptr;
        for (int i = 0; list && i < list->getRenderNum(); ++i) {
            GameObject* row = list->getRender(i);
            auto* render = row->getComponent<ItemRender>();
            if (!render || render->item()->id != itemID) continue;
            auto* scroll = ItemView::instance()->gameObject().find("Panel/mask/list");
            for (int settle = 0; settle < 2; ++settle) {  // the list's height settles first
                scroll->getComponent<UiScrollView>()->setContentOffset(
                    {0.0f, list->getRenderPos(i).y});
                drawn(2);
            }
            return row;
        }
        return nullptr;
    }
    bool rowShows(GameObject* row, const char* part) {
        GameObject* child = row ? row->find(part) : nullptr;
        return child && child->activeInHierarchy();
    }
    // The hub's shop button, the shop slid in on its shoes.
    void openShop() {
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/shopBtn", Pointer::Touch));
        ASSERT_TRUE(driver->waitFor("ItemView/Panel/mask/list"));
        drawn(70);
    }
    // The shop's back button, the hub back.
    void closeShop() {
        ASSERT_TRUE(driver->tap("ItemView/bottom/Panel/backBtn", Pointer::Touch));
        ASSERT_TRUE(framesUntil([this] { return !ItemView::instance(); }, 200));
        ASSERT_TRUE(driver->waitFor("LeagueMainView/Panel"));
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        drawn(20);
    }

    std::unique_ptr<test::TouchChance> chance;
    MatchSimulateView* view = nullptr;
    MatchSimulator* sim = nullptr;
};

// Boots bought and worn in the shop by touch act in play: the bull's-eye pair hangs a target
// in the goal of the match's first shot (the chances themselves are let go, lost), and after
// its last match it leaves use and the shop sells it again. Screenshots career_kick_shop_*.
TEST_F(CareerKickTest, BootsBoughtInTheShopShowTheirTargetInPlayAndRunOut) {
    constexpr int kBullEyeBoots = 14;
    QuickSimulateMatchUtil::initRandom();  // the round's other matches, after this one
    ASSERT_NO_FATAL_FAILURE(toHub());
    LeagueStatusVO& vo = *CookieForLeague::currentLeagueData();
    vo.coin = 1500;
    drawn(40);
    ASSERT_NO_FATAL_FAILURE(openShop());
    shot("shop_shoes");
    GameObject* row = shopRow(kBullEyeBoots);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(driver->tap(*row->find("Panel/buyBtn"), Pointer::Touch));
    drawn(10);
    EXPECT_EQ(vo.coin, 500);
    EXPECT_EQ(vo._usingItemIDs, std::vector<int>{kBullEyeBoots});
    EXPECT_TRUE(rowShows(row, "Panel/mask"));
    shot("shop_bought");
    // Taken off and worn again from its row.
    ASSERT_TRUE(driver->tap(*row->find("Panel/toggleBtn"), Pointer::Touch));
    drawn(5);
    EXPECT_TRUE(vo._usingItemIDs.empty());
    shot("shop_taken_off");
    ASSERT_TRUE(driver->tap(*row->find("Panel/toggleBtn"), Pointer::Touch));
    drawn(5);
    EXPECT_EQ(vo._usingItemIDs, std::vector<int>{kBullEyeBoots});
    ASSERT_NO_FATAL_FAILURE(closeShop());

    // This match is the pair's last.
    auto record = vo.usingItems().front();
    record->usedRounds = record->item()->totalRounds - 1;
    ASSERT_NO_FATAL_FAILURE(startMatchFromHub());
    bool targetSeen = false;
    while (engine->find("MatchSimulateView")) {
        ASSERT_TRUE(framesUntil(
            [&] {
                return !engine->find("MatchSimulateView") || engine->activeScene() == "KickScene" ||
                       (view->continueShown() && driver->tapBlocker(kContinueBtn).empty());
            },
            kPartFrames));
        if (!engine->find("MatchSimulateView")) break;
        if (engine->activeScene() != "KickScene") {
            ASSERT_TRUE(driver->tap(kContinueBtn, Pointer::Touch));
            driver->frames(30);
            continue;
        }
        ASSERT_TRUE(framesUntil([this] { return kickSceneReady(); }, kSceneFrames));
        auto level = LeagueLevelManager::current();
        if (!targetSeen && level && (level->isNormal() || level->isFreeKick())) {
            ASSERT_NE(BullEyes::instance, nullptr);
            GameObject* target = BullEyes::instance->visibleBullEye.get();
            ASSERT_NE(target, nullptr) << "the boots hang a target in the goal";
            EXPECT_TRUE(target->activeInHierarchy());
            drawn(10);
            shot("shop_bulleye");
            targetSeen = true;
        }
        // The chance is let go: the referee ends it lost and the match goes on.
        ASSERT_NE(CheckIsGameOver::instance, nullptr);
        CheckIsGameOver::instance->onGameOver(false);
        ASSERT_TRUE(framesUntil([this] { return matchScreenBack(); }, kSceneFrames));
    }
    EXPECT_TRUE(targetSeen) << "no shot of the match to show the target on";
    ASSERT_TRUE(framesUntil(
        [this] {
            test::pressOnToTheHub();
            if (AssignSkillView* skills = AssignSkillView::instance()) skills->close();
            LeagueMainView* hub = LeagueMainView::instance();
            return hub && !hub->leaving();
        },
        60 * 60));
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    drawn(40);
    EXPECT_TRUE(vo._usingItemIDs.empty()) << "its last match is over";
    EXPECT_TRUE(vo.boughtItems.empty());
    ASSERT_NO_FATAL_FAILURE(openShop());
    row = shopRow(kBullEyeBoots);
    EXPECT_TRUE(rowShows(row, "Panel/buyBtn")) << "on sale again";
    shot("shop_run_out");
}

TEST_F(CareerKickTest, AGoalScoredByTouchInTheKickSceneShowsOnTheMatchScreen) {
    // Another seed gives other chances: CAREER_KICK_SEED=n to try how reliably they score.
    if (const char* seed = std::getenv("CAREER_KICK_SEED")) Random::seed(std::stoull(seed));
    ASSERT_NO_FATAL_FAILURE(startMatchFromHub());
    int chances = 0;
    bool scored = false;
    while (!scored) {
        // On to the player's next chance, over half-time; full time ends the match unscored.
        ASSERT_TRUE(framesUntil(
            [&] { return engine->activeScene() == "KickScene" || view->continueShown(); },
            kPartFrames));
        if (engine->activeScene() != "KickScene") {
            if (!sim->isFirstHalf()) break;
            ASSERT_TRUE(framesUntil([&] { return driver->tapBlocker(kContinueBtn).empty(); }, 120));
            ASSERT_TRUE(driver->tap(kContinueBtn, Pointer::Touch));
            driver->frames(30);
            continue;
        }
        const int mine = sim->myTeamGoals(), others = sim->opponentTeamGoals();
        const int board = scoreboardGoals();
        const int minute = sim->currentTime();
        ++chances;
        test::Attempt attempt = chance->play(!scored);
        if (HasFailure()) return;
        ASSERT_TRUE(attempt.played);
        // The clock runs on, and the scoreboard catches up with the goal.
        ASSERT_TRUE(framesUntil([&] { return sim->currentTime() > minute; }, 600))
            << "the match clock resumed";
        driver->frames(static_cast<int>(60 * (MatchSimulateView::kScoreDelay +
                                              MatchSimulateView::kGoalPopTime)) +
                       10);
        if (!attempt.scores) continue;
        EXPECT_EQ(sim->myTeamGoals(), mine + 1);
        EXPECT_EQ(sim->opponentTeamGoals(), others);
        EXPECT_EQ(scoreboardGoals(), board + 1) << "the new score shows";
        scored = sim->myTeamGoals() == mine + 1;
        drawn(10);
        shot("new_score");
    }
    std::printf("career kick: %d chances played\n", chances);
    EXPECT_TRUE(scored) << "no goal in " << chances << " chances";
}

// A real career chance from each of the five cameras, entered as a match's chance enters it.
TEST_F(CareerKickTest, EachCameraShowsARealCareerChance) {
    ASSERT_NO_FATAL_FAILURE(toHub());
    struct View {
        CamType cam;
        const char* name;
    };
    const View cameras[] = {{CamType::FORWARD, "forward"},
                            {CamType::LEFT_CORNOR, "left_corner"},
                            {CamType::RIGHT_CORNOR, "right_corner"},
                            {CamType::LEFT_SIDE, "left_side"},
                            {CamType::RIGHT_SIDE, "right_side"}};
    for (const View& c : cameras) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(test::leagueLevelFor(c.cam), nullptr);
        StartLeagueKickCommand().excute(true);
        driver->frames(2);  // the scene loads at the end of a frame
        ASSERT_TRUE(framesUntil([this] { return kickSceneReady(); }, kSceneFrames));
        EXPECT_EQ(InitScene::instance->enableCam(), InitScene::instance->camOf(c.cam));
        drawn(30);
        shot(std::string("cam_") + c.name);
    }
    engine->loadScene("LeagueScene");
    driver->frames(2);
}

}  // namespace
}  // namespace brv
