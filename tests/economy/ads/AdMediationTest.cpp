// The advert service over a network driven by the test: a reward pays once and only after it is
// earned, a video closed early or failing pays nothing, nothing ready means the close callback
// runs at once, interstitials stay off until enabled, the network is started with a checked app
// key that is never logged, its events reach the game on the main thread, and pauses reach it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/log/Log.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "economy/ads/ShowAwardADCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "support/ExpectLog.hpp"
#include "support/ScriptedAdNetwork.hpp"

namespace brv::test {
namespace {

class AdMediationTest : public testing::Test {
protected:
    AdMediationTest() : ads(ScriptedAdNetwork::install()) {
        ShowAwardADCommand::openLoading = [this] { ++overlaysOpened; };
        ShowAwardADCommand::closeLoading = [this] { ++overlaysClosed; };
    }
    ~AdMediationTest() override {
        ShowAwardADCommand::openLoading = nullptr;
        ShowAwardADCommand::closeLoading = nullptr;
    }
    AdMediationService& service() { return *AdMediationService::Instance(); }
    // The network's events of this frame arrive at the start of the next.
    void nextFrame() { engine.step(); }

    Engine engine;
    ScriptedAdNetwork& ads;
    int overlaysOpened = 0, overlaysClosed = 0;
};

TEST_F(AdMediationTest, ARewardRunsTheCallbackOnceAfterItsDelayOfGameTime) {
    int paid = 0;
    ShowAwardADCommand::excute([&] { ++paid; }, 0.5f);
    EXPECT_EQ(ads.rewardedShows, 1);
    EXPECT_EQ(overlaysOpened, 1);
    engine.runFor(3.0f);  // watching: nothing yet
    EXPECT_EQ(paid, 0);

    ads.watchToEnd();
    nextFrame();
    EXPECT_EQ(overlaysClosed, 1) << "the overlay goes with the reward";
    const double rewardedAt = engine.clock().time;
    engine.setTimeScale(0.0f);
    engine.runFor(1.0f);
    EXPECT_EQ(paid, 0) << "the delay is game time";
    engine.setTimeScale(1.0f);
    while (paid == 0 && engine.clock().time - rewardedAt < 2.0) engine.step();
    EXPECT_EQ(paid, 1);
    EXPECT_NEAR(engine.clock().time - rewardedAt, 0.5, 0.02);

    ads.send(AdEvent::Rewarded);  // a second reward event pays nothing more
    engine.runFor(1.0f);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdMediationTest, AVideoClosedEarlyOrFailingOrNotReadyPaysNothing) {
    int paid = 0;
    ShowAwardADCommand::excute([&] { ++paid; }, 0.0f);
    ads.closeEarly();
    engine.runFor(1.0f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(overlaysClosed, 0) << "the overlay goes by itself";

    ShowAwardADCommand::excute([&] { ++paid; }, 0.0f);
    ads.send(AdEvent::RewardedShowFailed);
    ads.send(AdEvent::RewardedClosed);
    engine.runFor(1.0f);
    EXPECT_EQ(paid, 0);

    ads.rewardedReady = false;
    const int shows = ads.rewardedShows;
    EXPECT_FALSE(ShowAwardADCommand::haveRewardAds());
    ShowAwardADCommand::excute([&] { ++paid; }, 0.0f);
    EXPECT_EQ(ads.rewardedShows, shows) << "no video: nothing is shown";
    EXPECT_EQ(overlaysOpened, 2);
    ads.send(AdEvent::Rewarded);  // a stray event after all that
    engine.runFor(1.0f);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdMediationTest, OnlyTheLastPairOfCallbacksIsKeptAndEachRunsOnce) {
    std::vector<std::string> calls;
    auto note = [&](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    service().ShowRewardedVideo(note("reward1"), note("closed1"));
    ads.closeEarly();  // the first video is still being torn down...
    service().ShowRewardedVideo(note("reward2"), note("closed2"));  // ...as the next is asked for
    nextFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"closed2"}) << "the close of the first";
    ads.send(AdEvent::Rewarded);
    ads.send(AdEvent::Rewarded);
    ads.send(AdEvent::RewardedClosed);
    nextFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"closed2", "reward2"}));

    // No video ready: one is asked for and the close callback runs before the call returns.
    calls.clear();
    ads.rewardedReady = false;
    const int loads = ads.rewardedLoads;
    service().ShowRewardedVideo(note("reward3"), note("closed3"));
    EXPECT_EQ(calls, std::vector<std::string>{"closed3"});
    EXPECT_EQ(ads.rewardedLoads, loads + 1);
    ads.send(AdEvent::RewardedClosed);
    nextFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"closed3"}) << "called once only";

    // A video that cannot be shown closes at once for its caller too.
    calls.clear();
    ads.rewardedReady = true;
    service().ShowRewardedVideo(note("reward4"), note("closed4"));
    ads.send(AdEvent::RewardedShowFailed);
    ads.send(AdEvent::Rewarded);
    nextFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"closed4"});
}

TEST_F(AdMediationTest, InterstitialsShowOnlyWhenEnabledAndReadyAndNeverHoldTheCaller) {
    int closed = 0;
    service().ShowInterstitial([&] { ++closed; });
    service().LoadInterstitial();
    EXPECT_EQ(closed, 1) << "off until the start page enables them: closed at once";
    EXPECT_EQ(ads.interstitialLoads, 0);
    nextFrame();  // the network reports that it has started
    EXPECT_EQ(ads.interstitialLoads, 0) << "disabled: not even preloaded";

    service().SetInterstitialEnabled(true);
    ads.interstitialReady = true;
    service().ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_EQ(closed, 1);
    nextFrame();  // shown: the next one is asked for at once
    EXPECT_EQ(ads.interstitialLoads, 1);
    ads.watchToEnd(true);
    ads.send(AdEvent::InterstitialClosed);
    nextFrame();
    EXPECT_EQ(closed, 2);

    ads.interstitialReady = true;
    service().ShowInterstitial([&] { ++closed; });
    ads.send(AdEvent::InterstitialShowFailed);
    nextFrame();
    EXPECT_EQ(closed, 3) << "a failed show closes for the caller";

    service().SetInterstitialEnabled(false);  // the no-ads item was granted
    ads.interstitialReady = true;
    const int shows = ads.interstitialShows;
    service().ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(ads.interstitialShows, shows);
    EXPECT_EQ(closed, 4);
}

TEST_F(AdMediationTest, TheNetworkStartsOnceWithTheKeyAndIsCheckedWhenItIsUp) {
    engine.settings().setString(AdMediationService::kAppKeySetting, "0a1b2c3d4");
    service().SetInterstitialEnabled(true);
    EXPECT_EQ(ads.inits, 1);
    EXPECT_EQ(ads.appKey, "0a1b2c3d4");
    EXPECT_EQ(ads.interstitialLoads, 0);
    nextFrame();
    EXPECT_EQ(ads.validations, 1);
    EXPECT_FALSE(ads.tracking);
    EXPECT_EQ(ads.interstitialLoads, 1) << "the first break's advert";

    // The service lives on across scene loads and is found again, never made twice.
    engine.defineScene("Other", [](Engine&) {});
    AdMediationService* first = AdMediationService::Instance();
    engine.loadScene("Other");
    engine.runFrames(2);
    EXPECT_EQ(AdMediationService::Instance(), first);
    EXPECT_EQ(engine.findObjectsOfType<AdMediationService>().size(), 1u);
    EXPECT_EQ(ads.inits, 1);
}

TEST(AdAppKey, NineLowerCaseHexDigits) {
    for (const char* good : {"0a1b2c3d4", "fffffffff", "123456789"})
        EXPECT_TRUE(AdMediationService::validAppKey(good)) << good;
    for (const char* bad : {"", "0a1b2c3d", "0a1b2c3d45", "0A1B2C3D4", "0a1b2c3dg", " a1b2c3d4"})
        EXPECT_FALSE(AdMediationService::validAppKey(bad)) << bad;
}

TEST_F(AdMediationTest, AMalformedKeyStartsNoNetworkAndNoKeyIsEverLogged) {
    std::vector<std::string> logged;
    const int listener =
        log::addListener([&](log::Level, std::string_view text) { logged.emplace_back(text); });
    {
        LogCapture capture;
        engine.settings().setString(AdMediationService::kAppKeySetting, "SECRET-KEY");
        service();
        EXPECT_EQ(ads.inits, 0);
        EXPECT_TRUE(capture.hasError(AdMediationService::kAppKeySetting));
    }
    engine.settings().setString(AdMediationService::kAppKeySetting, "0a1b2c3d4");
    ScriptedAdNetwork& next = ScriptedAdNetwork::install();  // a network installed later
    EXPECT_TRUE(service().IsRewardedAdLoaded());
    EXPECT_EQ(next.inits, 1) << "is started at the service's first use of it";
    engine.runFrames(2);
    log::removeListener(listener);
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find("SECRET-KEY"), std::string::npos) << line;
        EXPECT_EQ(line.find("0a1b2c3d4"), std::string::npos) << line;
    }
}

TEST_F(AdMediationTest, EventsFromAnotherThreadArriveOnTheMainThreadAndPausesReachTheNetwork) {
    std::vector<std::thread::id> rewardedOn;
    service().ShowRewardedVideo([&] { rewardedOn.push_back(std::this_thread::get_id()); }, {});
    std::thread network([this] { ads.send(AdEvent::Rewarded); });
    network.join();
    EXPECT_TRUE(rewardedOn.empty()) << "nothing runs on the network's thread";
    nextFrame();
    ASSERT_EQ(rewardedOn.size(), 1u);
    EXPECT_EQ(rewardedOn.front(), std::this_thread::get_id());

    engine.setPaused(true);
    engine.setPaused(false);
    EXPECT_EQ(ads.pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace brv::test
