#pragma once
// TODO: interstitial and rewarded adverts through the mediation provider. Not built yet: no
// service lives, so instance is null and callers go on without adverts.

#include "engine/core/Component.hpp"

namespace brv {

class AdMediationService : public Component {
public:
    static AdMediationService* instance() { return nullptr; }
    void SetInterstitialEnabled(bool on) { m_isInterstitialEnabled = on; }
    bool interstitialEnabled() const { return m_isInterstitialEnabled; }
    // A rewarded video advert is loaded and can be shown.
    bool IsRewardedAdLoaded() const { return false; }
    // TODO: shows an interstitial advert when interstitials are enabled and one is loaded; none
    // ever is until the provider exists.
    void ShowInterstitial() {}

private:
    bool m_isInterstitialEnabled = false;
};

}  // namespace brv
