/*
 * Stands between the game's requests for adverts and the installed network, and runs the callbacks
 * that belong to them. Calls to the network go through network(), which first binds and starts a
 * newly installed one. A show request stores its callbacks, then either shows an advert that is
 * ready or asks for one and closes at once. The network's answers come back through onEvent, which
 * empties the callback slots by way of callOnce. Rewarded videos and interstitials share the one
 * close slot, so a new request of either kind replaces it.
 */
#include "economy/ads/AdMediationService.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/AdNetwork.hpp"
#include "engine/services/Settings.hpp"

namespace brv {

AdMediationService* AdMediationService::Instance() {
    if (m_instance) return m_instance.get();
    Engine& engine = Engine::current();
    AdMediationService* service = engine.findObjectOfType<AdMediationService>(true);
    if (!service) service = GameObject::create(kObjectName)->addComponent<AdMediationService>();
    service->gameObject().dontDestroyOnLoad();
    m_instance = service;
    return service;
}

bool AdMediationService::validAppKey(std::string_view key) {
    return key.size() == kAppKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

AdNetwork& AdMediationService::network() {
    AdNetwork& current = AdNetwork::current();
    // The generation is noted before subscribing and starting: an event raised during init leads
    // back here through onInitialized and must find the network bound, or it would be started
    // again. It also means that a bad key is reported once per install and not at each use.
    if (boundGeneration_ != AdNetwork::generation()) {
        boundGeneration_ = AdNetwork::generation();
        current.subscribe(this, [this](AdEvent event) { onEvent(event); });
        startNetwork(current);
    }
    return current;
}

void AdMediationService::awake() { network(); }

void AdMediationService::startNetwork(AdNetwork& network) {
    const std::string key = engine().settings().getString(kAppKeySetting);
    // An empty key passes on to init; only a key that is present and malformed stops the start.
    // The message names the setting and the expected length, not the key.
    if (!key.empty() && !validAppKey(key)) {
        log::error(
            "advert app key (setting {}) is not {} lower-case hexadecimal digits; "
            "no adverts this run",
            kAppKeySetting, kAppKeyLength);
        return;
    }
    network.init(key, {AdUnit::RewardedVideo, AdUnit::Interstitial});
}

// Only the registered service clears the handle, so the end of another instance leaves the live
// one in place.
void AdMediationService::onDestroy() {
    // The subscription is bound to this component and goes with it.
    if (m_instance.get() == this) m_instance.reset();
}

void AdMediationService::onApplicationPause(bool paused) { network().onApplicationPause(paused); }

void AdMediationService::ShowRewardedVideo(Action onRewarded, Action onClosed) {
    // Both callbacks are stored before the show, because the network may answer from within the
    // call.
    m_onRewarded = std::move(onRewarded);
    m_onClosed = std::move(onClosed);
    if (IsRewardedAdLoaded()) {
        network().showRewardedVideo();
        return;
    }
    // Nothing is ready, so this request only prepares a video for a later one, and the caller goes
    // on at once.
    LoadRewardedVideo();
    callOnce(m_onClosed);
}

void AdMediationService::ShowInterstitial(Action onClosed) {
    m_onClosed = std::move(onClosed);
    if (m_isInterstitialEnabled && IsInterstitialAdLoaded()) {
        network().showInterstitial();
        return;
    }
    LoadInterstitial();
    callOnce(m_onClosed);
}

void AdMediationService::LoadInterstitial() {
    // While interstitials are disabled this does nothing, so the calls made after initialisation
    // and after a failed show need no check of their own.
    if (m_isInterstitialEnabled && !IsInterstitialAdLoaded()) network().loadInterstitial();
}

void AdMediationService::LoadRewardedVideo() {
    if (!IsRewardedAdLoaded()) network().loadRewardedVideo();
}

bool AdMediationService::IsRewardedAdLoaded() { return network().isRewardedVideoAvailable(); }

bool AdMediationService::IsInterstitialAdLoaded() { return network().isInterstitialReady(); }

void AdMediationService::SetInterstitialEnabled(bool isInterstitialEnabled) {
    // Only the flag changes here; the next LoadInterstitial or ShowInterstitial acts on it.
    m_isInterstitialEnabled = isInterstitialEnabled;
}

void AdMediationService::onEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Initialized:
            onInitialized();
            break;
        case AdEvent::Rewarded:
            callOnce(m_onRewarded);
            break;
        case AdEvent::RewardedShowFailed:  // no reward can follow
            m_onRewarded = nullptr;
            callOnce(m_onClosed);
            break;
        // The reward slot is left alone on closing, so a reward reported after the close still
        // reaches its callback.
        case AdEvent::RewardedClosed:
        case AdEvent::InterstitialClosed:
        case AdEvent::InterstitialShowFailed:
            callOnce(m_onClosed);
            break;
        case AdEvent::InterstitialShowSucceeded:
            LoadInterstitial();  // the next break's advert
            break;
        default:
            break;
    }
}

void AdMediationService::onInitialized() {
    network().validateIntegration();
    network().setNetworkStateTracking(false);
    LoadInterstitial();
}

void AdMediationService::callOnce(Action& slot) {
    if (Action call = std::exchange(slot, nullptr)) call();
}

}  // namespace brv
