#pragma once
// The advert network behind the game's full-screen adverts: rewarded videos, which pay the
// player for watching to the end, and interstitials, shown at breaks. There are no banners.
// A phone build puts a mediation network's client here; a desktop shows the game's own house
// card. Whatever thread the network learns something on, its events reach the subscribers on
// the main thread, at the start of the next frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.hpp"
#include "engine/core/Signal.hpp"

namespace brv {

enum class AdUnit { RewardedVideo, Interstitial };

enum class AdEvent {
    ImpressionData,
    Initialized,
    RewardedOpened,
    RewardedClosed,
    RewardedAvailable,
    RewardedUnavailable,
    RewardedShowFailed,
    Rewarded,  // the viewer watched to the end and earned the reward
    RewardedClicked,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialClicked,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClosed,
};

class AdNetwork {
public:
    using Handler = std::function<void(AdEvent)>;

    AdNetwork();
    virtual ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Starts the network for the units; it reports Initialized once ready. The key identifies
    // the game to the network (empty for a network that needs none) and is never logged.
    virtual void init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    // A self-check of the network's set-up that only writes to the log.
    virtual void validateIntegration() {}
    // Whether the network watches the connection to reload by itself.
    virtual void setNetworkStateTracking(bool /*on*/) {}
    virtual void loadRewardedVideo() = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    // Shows the loaded video, or reports RewardedShowFailed.
    virtual void showRewardedVideo() = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    // Shows the loaded interstitial, or reports InterstitialShowFailed.
    virtual void showInterstitial() = 0;
    // The application went to the background (true) or came back.
    virtual void onApplicationPause(bool paused) = 0;

    // Every event from now on, until the owner goes or unsubscribe is called with the id.
    int subscribe(const Lifetime* owner, Handler handler);
    void unsubscribe(int id);

    // The installed network; with none, one that never has an advert to show.
    static AdNetwork& current();
    // Null removes the installed network.
    static void install(std::unique_ptr<AdNetwork> network);
    // Counts the installs, so a user of the network can tell that it was replaced.
    static int generation();

protected:
    // Safe from any thread: the event is posted to the engine's main thread. Without an engine
    // it is dropped.
    void report(AdEvent event);

private:
    // Shared with the posted calls, so a call that runs after the network has gone does nothing.
    std::shared_ptr<Signal<AdEvent>> events_;
};

}  // namespace brv
