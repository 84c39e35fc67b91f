#pragma once
// The game's one advert service, on an object kept for the whole run. It drives the installed
// advert network (AdNetwork) and turns its events into the two pending callbacks of the last
// request: one pair at a time, each called at most once. Interstitials stay off until the start
// page enables them, and for the rest of the run once the no-ads item is owned; rewarded videos
// are always offered. The network's app key is the setting kAppKeySetting: nine lower-case
// hexadecimal digits, or empty for a network that needs none; it is never logged.

#include <string_view>

#include "economy/ads/IAdMediationService.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

enum class AdEvent;
class AdNetwork;

class AdMediationService : public Component, public IAdMediationService {
public:
    static constexpr const char* kObjectName = "AdMediationService";
    static constexpr const char* kAppKeySetting = "adAppKey";
    static constexpr size_t kAppKeyLength = 9;

    // The service: the live one, else the first in the scenes, else a new object; either way
    // kept across scene loads from then on. Its creation starts the advert network.
    static AdMediationService* Instance();
    // Nine lower-case hexadecimal digits.
    static bool validAppKey(std::string_view key);

    void ShowRewardedVideo(Action onRewarded, Action onClosed) override;
    void ShowInterstitial(Action onClosed) override;
    // Asks for an interstitial, only while they are enabled and none is ready.
    void LoadInterstitial() override;
    // Asks for a video, only while none is ready.
    void LoadRewardedVideo() override;

    bool IsRewardedAdLoaded();
    bool IsInterstitialAdLoaded();
    void SetInterstitialEnabled(bool isInterstitialEnabled);
    bool interstitialEnabled() const { return m_isInterstitialEnabled; }

protected:
    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    // The installed network, started and listened to: a network installed after the service was
    // created is taken up at its first use.
    AdNetwork& network();
    void startNetwork(AdNetwork& network);
    void onEvent(AdEvent event);
    void onInitialized();
    // Empties the slot before calling it, so a callback that asks for the next advert keeps
    // the callbacks it stores.
    static void callOnce(Action& slot);

    static inline Handle<AdMediationService> m_instance;
    Action m_onRewarded;
    Action m_onClosed;
    bool m_isInterstitialEnabled = false;
    int boundGeneration_ = -1;  // the network install this service listens to
};

}  // namespace brv
