// The desktop's adverts on the shipped templates (offscreen): a rewarded house card pays only
// once its countdown has run out, closing it early pays nothing, its countdown stands still
// while the application is in the background, an interstitial card closes itself and outlives
// a scene load, a show with nothing loaded fails at once, and the loading overlay is single and
// goes by itself.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/text/LM.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "economy/ads/ShowAwardADCommand.hpp"
#include "engine/services/AdNetwork.hpp"
#include "platform/QtTestHost.hpp"
#include "ui/OffscreenToolkit.hpp"
#include "ui/ads/ADLoadingView.hpp"
#include "ui/ads/HouseAdNetwork.hpp"
#include "ui/ads/HouseAdView.hpp"

namespace brv::test {
namespace {

constexpr const char* kClose = "HouseAdView/Panel/top/closeBtn";

class HouseAdTest : private OffscreenToolkit, public QtWindowTest {
protected:
    HouseAdTest() {
        LM::CURRENT_LANG(1);
        auto network = std::make_unique<HouseAdNetwork>();
        house = network.get();
        // The network is installed before the service is first asked for, and the overlay is
        // attached in between, so all three are in place when the first frames run.
        AdNetwork::install(std::move(network));
        ADLoadingView::attachToAdverts();
        AdMediationService::Instance();
        driver->frames(2);  // the network reports that it is up
    }
    // These hooks are static and outlive the test; left set, they would still be there for the
    // next one.
    ~HouseAdTest() override {
        ShowAwardADCommand::openLoading = nullptr;
        ShowAwardADCommand::closeLoading = nullptr;
    }
    AdMediationService& service() { return *AdMediationService::Instance(); }
    HouseAdView* card() { return HouseAdView::instance(); }
    // Frames until the card has gone, at most limit seconds.
    void untilCardGone(float limit) {
        // Reaching the limit is no failure here, it merely ends the wait; the caller's checks tell
        // whether the card went.
        engine.runUntil([this] { return card() == nullptr; }, limit);
        driver->frames(2);
    }

    HouseAdNetwork* house = nullptr;
    // A count and not a flag, so that paying twice would show.
    int paid = 0;
};

TEST_F(HouseAdTest, ARewardedCardPaysOnlyOnceItsCountdownHasRunOut) {
    ASSERT_TRUE(ShowAwardADCommand::haveRewardAds()) << "a video is loaded when the network starts";
    ShowAwardADCommand::excute([this] { ++paid; }, 0.0f);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->kind(), HouseAdView::Kind::Rewarded);
    EXPECT_NE(ADLoadingView::instance(), nullptr);
    EXPECT_FALSE(ShowAwardADCommand::haveRewardAds()) << "the one video is on screen";
    driver->frames(3);
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    EXPECT_TRUE(driver->screenshot("house_ad_rewarded"));

    // Stops just short of the end, or at once if the card goes. The assertion that follows tells
    // the two apart: only a card still open proves that nothing was paid during the countdown.
    engine.runUntil([this] { return !card() || card()->secondsLeft() < 0.3f; }, 20.0f);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(paid, 0) << "not before the end";
    // Under 0.3 s is left, so one second is ample.
    untilCardGone(1.0f);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(ADLoadingView::instance(), nullptr) << "the reward takes the overlay with it";
    EXPECT_TRUE(ShowAwardADCommand::haveRewardAds()) << "the next video is loaded";
}

TEST_F(HouseAdTest, ClosingEarlyPaysNothingAndTheOverlayGoesByItself) {
    ShowAwardADCommand::excute([this] { ++paid; }, 0.0f);
    ASSERT_NE(card(), nullptr);
    // Well inside the countdown, so the tap closes a card that has not earned its reward.
    engine.runFor(2.0f);
    driver->frames(2);
    ASSERT_TRUE(driver->tap(kClose, Pointer::Touch));
    driver->frames(2);
    EXPECT_EQ(card(), nullptr);
    EXPECT_NE(ADLoadingView::instance(), nullptr);
    // The overlay has already used up about two seconds, so a full lifetime from here is more than
    // it has left.
    engine.runFor(ADLoadingView::kLifetime);
    driver->frames(2);
    EXPECT_EQ(ADLoadingView::instance(), nullptr);
    // Waits a whole countdown more: one that had survived the closing would run out in this time
    // and pay.
    engine.runFor(HouseAdView::kRewardedSeconds);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(ShowAwardADCommand::haveRewardAds());
}

TEST_F(HouseAdTest, AnInterstitialStandsStillInTheBackgroundOutlivesASceneLoadAndClosesItself) {
    // Unlike the rewarded video, which is there from the start, an interstitial has to be enabled
    // and loaded before it can be shown.
    service().SetInterstitialEnabled(true);
    service().LoadInterstitial();
    ASSERT_TRUE(service().IsInterstitialAdLoaded());
    int closed = 0;
    service().ShowInterstitial([&] { ++closed; });
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->kind(), HouseAdView::Kind::Interstitial);
    driver->frames(3);
    EXPECT_TRUE(driver->screenshot("house_ad_interstitial"));

    engine.setPaused(true);
    // Read after the pause begins, so the comparison covers background time only. The wait is
    // twice the card's whole duration, enough to close it if the countdown still ran.
    const float left = card()->secondsLeft();
    engine.runFor(2.0f * HouseAdView::kInterstitialSeconds);
    ASSERT_NE(card(), nullptr);
    EXPECT_FLOAT_EQ(card()->secondsLeft(), left);
    engine.setPaused(false);

    // An empty scene will do: what matters is that loading it clears the screens of the old one.
    engine.defineScene("Next", [](Engine&) {});
    engine.loadScene("Next");
    driver->frames(3);
    ASSERT_NE(card(), nullptr) << "the card outlives the screens beneath it";
    EXPECT_EQ(closed, 0);
    // Part of the countdown is already spent, so the full duration plus a second is a generous
    // limit.
    untilCardGone(HouseAdView::kInterstitialSeconds + 1.0f);
    EXPECT_EQ(closed, 1);
    driver->frames(2);
    EXPECT_TRUE(service().IsInterstitialAdLoaded()) << "the next break's card";
}

TEST_F(HouseAdTest, AShowWithNothingLoadedFailsAtOnce) {
    std::vector<AdEvent> heard;
    // Subscribed after the constructor's two frames, so what the network reported at its start is
    // not in the list.
    house->subscribe(nullptr, [&](AdEvent e) { heard.push_back(e); });
    house->showInterstitial();  // none was asked for
    ShowAwardADCommand::excute([this] { ++paid; }, 0.0f);
    house->showRewardedVideo();  // the one video is already on screen
    driver->frames(2);
    // The order tells the story: the first show fails, the second opens the video and leaves none
    // available, and the third fails because that one is already up.
    EXPECT_EQ(heard,
              (std::vector<AdEvent>{AdEvent::InterstitialShowFailed, AdEvent::RewardedOpened,
                                    AdEvent::RewardedUnavailable, AdEvent::RewardedShowFailed}));
    EXPECT_EQ(engine.findObjectsOfType<HouseAdView>().size(), 1u);
    EXPECT_EQ(paid, 0);
}

TEST_F(HouseAdTest, TheLoadingOverlayIsSingleAndGoesAfterItsLifetime) {
    ADLoadingView* first = ADLoadingView::create();
    ASSERT_NE(first, nullptr);
    // A second create returns null and not the open overlay, so a caller must not take null to
    // mean that none is showing.
    EXPECT_EQ(ADLoadingView::create(), nullptr);
    driver->frames(2);
    EXPECT_EQ(ADLoadingView::instance(), first);
    // The two checks lie 0.2 s on either side of the lifetime; the few frames already run fit into
    // that margin.
    engine.runFor(ADLoadingView::kLifetime - 0.2f);
    EXPECT_EQ(ADLoadingView::instance(), first);
    engine.runFor(0.4f);
    EXPECT_EQ(ADLoadingView::instance(), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<ADLoadingView>().empty());
}

}  // namespace
}  // namespace brv::test
