#pragma once
// TODO: interstitial and rewarded adverts through the mediation provider. Not built yet: one
// local service stands in, whose rewarded advert is the one ShowAwardADCommand plays (none
// unless an advert service is installed there) and which never has an interstitial.

#include "economy/ads/ShowAwardADCommand.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class AdMediationService : public Component {
public:
    static AdMediationService* instance() {
        static AdMediationService local;
        return &local;
    }
    void SetInterstitialEnabled(bool on) { m_isInterstitialEnabled = on; }
    bool interstitialEnabled() const { return m_isInterstitialEnabled; }
    // A rewarded video advert is loaded and can be shown.
    bool IsRewardedAdLoaded() const { return ShowAwardADCommand::haveRewardAds(); }
    // Shows an interstitial advert when interstitials are enabled and one is loaded; none ever
    // is until the provider exists.
    void ShowInterstitial() {}

private:
    bool m_isInterstitialEnabled = false;
};

}  // namespace brv
