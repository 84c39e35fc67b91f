#include "engine/services/AdNetwork.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {

// No network at all: nothing loads, so nothing is ever shown and nothing is reported.
class NoAdNetwork final : public AdNetwork {
public:
    void init(const std::string& /*appKey*/, const std::vector<AdUnit>& /*units*/) override {}
    void loadRewardedVideo() override {}
    bool isRewardedVideoAvailable() const override { return false; }
    // A show request still gets an answer, so a caller waiting for the outcome is not left
    // hanging.
    void showRewardedVideo() override { report(AdEvent::RewardedShowFailed); }
    void loadInterstitial() override {}
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override { report(AdEvent::InterstitialShowFailed); }
    void onApplicationPause(bool /*paused*/) override {}
};

int g_generation = 0;

std::unique_ptr<AdNetwork>& installed() {
    static std::unique_ptr<AdNetwork> network;
    return network;
}

const bool registered = GlobalState::add("AdNetwork", [] { AdNetwork::install(nullptr); });

}  // namespace

AdNetwork::AdNetwork() : events_(std::make_shared<Signal<AdEvent>>()) {}

AdNetwork::~AdNetwork() = default;

int AdNetwork::subscribe(const Lifetime* owner, Handler handler) {
    return events_->connect(owner, std::move(handler));
}

void AdNetwork::unsubscribe(int id) { events_->disconnect(id); }

AdNetwork& AdNetwork::current() {
    static NoAdNetwork none;
    // Looked up on each call; a reference kept across install() may point to a destroyed network.
    return installed() ? *installed() : none;
}

void AdNetwork::install(std::unique_ptr<AdNetwork> network) {
    installed() = std::move(network);
    // Subscriptions belong to the network object and do not carry over, so a changed number tells
    // callers to subscribe again.
    ++g_generation;
}

int AdNetwork::generation() { return g_generation; }

void AdNetwork::report(AdEvent event) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    // Held weakly: if the network is replaced before the posted call runs, the event is dropped.
    std::weak_ptr<Signal<AdEvent>> events = events_;
    engine->post([events, event] {
        if (auto live = events.lock()) live->emit(event);
    });
}

}  // namespace brv
