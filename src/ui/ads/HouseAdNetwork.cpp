/*
 * Plays the part of an advert network with two ready flags, a slot for one card and a stream of
 * AdEvent reports. Loading raises a flag, and showing lowers it once a card has been built. The
 * card answers through cardEnded, which frees the slot, reports the close and, for a rewarded
 * video, loads the next.
 */
#include "ui/ads/HouseAdNetwork.hpp"

#include "base/log/Log.hpp"

namespace brv {

HouseAdNetwork::HouseAdNetwork() = default;

void HouseAdNetwork::init(const std::string& /*appKey*/, const std::vector<AdUnit>& units) {
    if (started_) return;
    started_ = true;
    // Reported first, so listeners hear of the start before any advert becomes available.
    report(AdEvent::Initialized);
    for (AdUnit unit : units)
        if (unit == AdUnit::RewardedVideo) loadRewardedVideo();
}

void HouseAdNetwork::validateIntegration() {
    log::info("adverts: house cards, no network to check");
}

void HouseAdNetwork::loadRewardedVideo() {
    if (!started_ || rewardedReady_) return;
    rewardedReady_ = true;
    report(AdEvent::RewardedAvailable);
}

void HouseAdNetwork::loadInterstitial() {
    if (!started_) {
        report(AdEvent::InterstitialLoadFailed);
        return;
    }
    if (interstitialReady_) return;
    interstitialReady_ = true;
    report(AdEvent::InterstitialReady);
}

void HouseAdNetwork::showRewardedVideo() {
    if (!rewardedReady_) {
        report(AdEvent::RewardedShowFailed);
        return;
    }
    // The ready flag is still up at this point, so a show that fails here can be tried again
    // without a new load.
    if (!openCard(HouseAdView::Kind::Rewarded)) {
        report(AdEvent::RewardedShowFailed);
        return;
    }
    rewardedReady_ = false;
    report(AdEvent::RewardedOpened);
    report(AdEvent::RewardedUnavailable);
}

void HouseAdNetwork::showInterstitial() {
    // The flag is tested first, so no card is built when none was loaded.
    if (!interstitialReady_ || !openCard(HouseAdView::Kind::Interstitial)) {
        report(AdEvent::InterstitialShowFailed);
        return;
    }
    interstitialReady_ = false;
    report(AdEvent::InterstitialOpened);
    report(AdEvent::InterstitialShowSucceeded);
}

HouseAdView* HouseAdNetwork::openCard(HouseAdView::Kind kind) {
    if (card_) return nullptr;
    std::weak_ptr<int> alive = alive_;
    HouseAdView* card = HouseAdView::create(kind, [this, alive, kind](bool watched) {
        // The weak pointer is tested before this is touched, as the card may outlive the network.
        if (!alive.expired()) cardEnded(kind, watched);
    });
    if (!card) return nullptr;
    // A card opened while the application is paused must not start counting.
    card->setPaused(paused_);
    card_ = card;
    return card;
}

void HouseAdNetwork::cardEnded(HouseAdView::Kind kind, bool watched) {
    // Freed before the reports, since a listener may ask for another card and openCard refuses
    // while the slot is taken.
    card_.reset();
    if (kind == HouseAdView::Kind::Interstitial) {
        report(AdEvent::InterstitialClosed);
        return;
    }
    // The reward comes before the close, and a card closed early reports only the close.
    if (watched) report(AdEvent::Rewarded);
    report(AdEvent::RewardedClosed);
    loadRewardedVideo();  // the next one, as a phone network would
}

void HouseAdNetwork::onApplicationPause(bool paused) {
    paused_ = paused;
    if (HouseAdView* card = card_.get()) card->setPaused(paused);
}

}  // namespace brv
