// The coin-kick practice's advert rewind in a real window, played by touch with the desktop's
// house card as the advert, at the three portrait shapes: a run that loses its last life is
// offered a video, the card watched to the end gives full lives at the same level, and a card
// closed early gives nothing, so the run ends. Saves advert_offer_, advert_card_ and
// advert_card2_<shape>.png.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/KickScreens.hpp"
#include "app/scenes/KickScene.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/AdNetwork.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/HubCareer.hpp"
#include "ui/academy/ArcadeResultView.hpp"
#include "ui/ads/ADLoadingView.hpp"
#include "ui/ads/HouseAdNetwork.hpp"
#include "ui/ads/HouseAdView.hpp"
#include "ui/kick/RewindByAdsView.hpp"
#include "window/KickScreensWindow.hpp"

namespace brv {
namespace {

constexpr int kAcademyLevel = 2;
constexpr const char* kAdsBtn = "RewindByAdsView/Panel/btns/adsBtn";

class AdvertRewindWindow : public testing::TestWithParam<Shape> {};

// The run's last life goes wide of the goal; true once the advert offer is on screen.
bool loseLastLife(Engine& engine, UiDriver& driver) {
    engine.loadScene("KickScene");
    driver.frames(5);
    if (!test::kickSceneReady(engine)) return false;
    test::session().setLife(1);
    test::ballInPlay(test::ballStart() + glm::vec3(0.0f, 0.3f, 0.0f), {14.0f, 2.0f, 10.0f});
    return driver.waitFor("RewindByAdsView/Panel", 8.0f);
}

TEST_P(AdvertRewindWindow, AWatchedCardRewindsThePracticeRunAndAClosedOneEndsIt) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const Shape shape = GetParam();
    KickScreensWindow scene(shape);
    Engine& engine = scene.engine;
    UiDriver& driver = scene.driver;
    AdNetwork::install(std::make_unique<HouseAdNetwork>());
    ADLoadingView::attachToAdverts();
    LeagueSession::instance().isPracticeForCoinKick = true;
    GameSession::mode = GameMode::ACADEMY;
    GameSession::setLevel(kAcademyLevel);
    GameSession::retryTime = 0;

    // ---- watched to the end: full lives at the same level
    ASSERT_TRUE(loseLastLife(engine, driver));
    driver.frames(30);
    EXPECT_TRUE(driver.expectNoVisibleText("UD-"));
    driver.screenshot(std::string("advert_offer_") + shape.name);
    ASSERT_TRUE(driver.tap(kAdsBtn, Pointer::Touch));
    ASSERT_TRUE(driver.waitFor("HouseAdView/Panel/card"));
    driver.frames(20);
    EXPECT_TRUE(driver.expectNoVisibleText("UD-"));
    driver.screenshot(std::string("advert_card_") + shape.name);
    EXPECT_FALSE(driver.tapBlocker(kAdsBtn).empty()) << "the card covers the game";
    EXPECT_EQ(GameSession::retryTime, 0);
    auto cardGone = [] { return HouseAdView::instance() == nullptr; };
    ASSERT_TRUE(engine.runUntil(cardGone, HouseAdView::kRewardedSeconds + 5.0f));
    driver.frames(5);
    ASSERT_TRUE(test::kickSceneReady(engine));
    EXPECT_EQ(GameSession::retryTime, 1);
    EXPECT_EQ(GameSession::level(), kAcademyLevel);
    EXPECT_EQ(GameSession::instance->life(), GameSession::maxLife());
    EXPECT_EQ(ADLoadingView::instance(), nullptr);

    // ---- closed early: nothing paid, and giving up ends the run
    ASSERT_TRUE(loseLastLife(engine, driver));
    driver.frames(30);
    ASSERT_TRUE(driver.tap(kAdsBtn, Pointer::Touch));
    ASSERT_TRUE(driver.waitFor("HouseAdView/Panel/top/closeBtn"));
    driver.frames(60);
    EXPECT_TRUE(driver.expectNoVisibleText("UD-"));
    driver.screenshot(std::string("advert_card2_") + shape.name);  // the next house pitch
    ASSERT_TRUE(driver.tap("HouseAdView/Panel/top/closeBtn", Pointer::Touch));
    driver.frames(2);
    EXPECT_EQ(HouseAdView::instance(), nullptr);
    engine.runFor(HouseAdView::kRewardedSeconds);
    driver.frames(2);
    EXPECT_EQ(GameSession::retryTime, 1);
    EXPECT_EQ(GameSession::instance->life(), 0);
    EXPECT_EQ(ADLoadingView::instance(), nullptr) << "the overlay went by itself";
    ASSERT_TRUE(driver.tap("RewindByAdsView/Panel/btns/cancelBtn", Pointer::Touch));
    driver.frames(10);
    EXPECT_FALSE(engine.findObjectsOfType<ArcadeResultView>().empty()) << "the run's result";

    LeagueSession::instance().isPracticeForCoinKick = false;
    GameSession::retryTime = 0;
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdvertRewindWindow,
                         testing::Values(Shape{"9x16", 360, 640, 3}, Shape{"3x4", 480, 640, 1},
                                         Shape{"9x21", 360, 840, 2}),
                         [](const auto& info) { return "s" + std::string(info.param.name); });

}  // namespace
}  // namespace brv
