#pragma once
// An advert network that a test drives by hand. It starts at once; a rewarded video is ready
// while rewardedReady holds; a shown advert stays up until the test ends it with watchToEnd or
// closeEarly. Its events, like a real network's, arrive at the start of the next frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.hpp"

namespace brv::test {

class ScriptedAdNetwork final : public AdNetwork {
public:
    // Installs a new network and returns it; GlobalState::resetAll removes it.
    static ScriptedAdNetwork& install() {
        auto network = std::make_unique<ScriptedAdNetwork>();
        ScriptedAdNetwork& kept = *network;
        AdNetwork::install(std::move(network));
        return kept;
    }

    void init(const std::string& key, const std::vector<AdUnit>& /*units*/) override {
        ++inits;
        appKey = key;
        report(AdEvent::Initialized);
    }
    void validateIntegration() override { ++validations; }
    void setNetworkStateTracking(bool on) override { tracking = on; }
    void loadRewardedVideo() override { ++rewardedLoads; }
    bool isRewardedVideoAvailable() const override { return rewardedReady; }
    void showRewardedVideo() override {
        ++rewardedShows;
        if (!rewardedReady) return report(AdEvent::RewardedShowFailed);
        rewardedReady = false;
        showing = true;
    }
    void loadInterstitial() override { ++interstitialLoads; }
    bool isInterstitialReady() const override { return interstitialReady; }
    void showInterstitial() override {
        ++interstitialShows;
        if (!interstitialReady) return report(AdEvent::InterstitialShowFailed);
        interstitialReady = false;
        showing = true;
        report(AdEvent::InterstitialShowSucceeded);
    }
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }

    // The advert on screen ends: watched (a rewarded video pays first) or closed early. The
    // next rewarded video is ready again, as networks reload by themselves.
    void watchToEnd(bool interstitial = false) { end(true, interstitial); }
    void closeEarly(bool interstitial = false) { end(false, interstitial); }
    // Any event, as the network would send it.
    void send(AdEvent event) { report(event); }

    std::string appKey;
    bool rewardedReady = true;
    bool interstitialReady = false;
    bool showing = false;
    bool tracking = true;
    int inits = 0, validations = 0;
    int rewardedLoads = 0, rewardedShows = 0, interstitialLoads = 0, interstitialShows = 0;
    std::vector<bool> pauses;

private:
    void end(bool watched, bool interstitial) {
        showing = false;
        if (interstitial) return report(AdEvent::InterstitialClosed);
        if (watched) report(AdEvent::Rewarded);
        report(AdEvent::RewardedClosed);
        rewardedReady = true;
    }
};

}  // namespace brv::test
