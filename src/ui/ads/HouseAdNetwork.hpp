#pragma once
// The advert network of a desktop, which has no advert network to call: its adverts are the
// game's own house cards (HouseAdView). It needs no app key and no connection. A rewarded
// video is loaded as soon as the network starts and again after each one closes, as phone
// networks do by themselves; an interstitial only when asked. Loading is instant, so "ready"
// means the card can be built now. One card at a time: a show while one is up fails.

#include <memory>

#include "engine/core/Lifetime.hpp"
#include "engine/services/AdNetwork.hpp"
#include "ui/ads/HouseAdView.hpp"

namespace brv {

class HouseAdNetwork final : public AdNetwork {
public:
    HouseAdNetwork();

    void init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void validateIntegration() override;
    void loadRewardedVideo() override;
    bool isRewardedVideoAvailable() const override { return rewardedReady_; }
    void showRewardedVideo() override;
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return interstitialReady_; }
    void showInterstitial() override;
    void onApplicationPause(bool paused) override;

    bool paused() const { return paused_; }

private:
    // The card, or null (with the failure reported) when one is up or it cannot be built.
    HouseAdView* openCard(HouseAdView::Kind kind);
    void cardEnded(HouseAdView::Kind kind, bool watched);

    // Lets a card that outlives this network see that it has gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    Handle<HouseAdView> card_;
    bool started_ = false;
    bool rewardedReady_ = false;
    bool interstitialReady_ = false;
    bool paused_ = false;
};

}  // namespace brv
