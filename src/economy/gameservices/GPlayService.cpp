/*
 * Keeps a single service and passes its calls on to the provider behind it. awake() claims the
 * instance, then start() makes the local provider if none was set and signs in. Each answer to a
 * sign-in arrives in onSignIn(), which emits one of the two signals and, after a success, loads
 * the achievements, whose number is only logged.
 */
#include "economy/gameservices/GPlayService.hpp"

#include "base/log/Log.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "economy/gameservices/LocalGameServices.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"

namespace brv {
namespace {

std::string boardSetting(const char* name, const char* fallback) {
    return Engine::current().settings().getString(std::string("gameServices.leaderboard.") + name,
                                                  fallback);
}

}  // namespace

GPlayService* GPlayService::create(std::unique_ptr<GameServices> provider) {
    if (instance()) return nullptr;
    GameObject* holder = Engine::current().createObject("GPlayService");
    auto* service = holder->addComponent<GPlayService>();
    if (provider) service->setProvider(std::move(provider));
    return service;
}

std::string GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS() {
    return boardSetting("goals", "career_goals");
}
std::string GPlayService::LEADERBOARD_ID_FOR_TOTAL_ASSISTS() {
    return boardSetting("assists", "career_assists");
}
std::string GPlayService::LEADERBOARD_ID_FOR_COIN_KICK() {
    return boardSetting("coinKick", "coin_kick");
}
std::string GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE() {
    return boardSetting("marketValue", "market_value");
}

void GPlayService::awake() {
    // create() refuses a second service, but a component added directly to an object gets this
    // far; it destroys its own object and leaves instance_ as it was.
    if (instance_) {
        duplicate_ = true;
        engine().destroy(&gameObject());
        return;
    }
    instance_ = this;
    gameObject().dontDestroyOnLoad();
}

void GPlayService::start() {
    // Should start() still run on a duplicate, the flag keeps it from making a provider and
    // signing in again.
    if (duplicate_) return;
    if (!provider_) {
        std::filesystem::path file = engine().platform().dataDir() / LocalGameServices::kFileName;
        // The keys fix which achievements the local provider lists, and in what order.
        provider_ = std::make_unique<LocalGameServices>(file, AchievementIDS::all());
    }
    Authenticate();
}

void GPlayService::onDestroy() {
    // A duplicate passes through here too and must not clear the handle to the service in use.
    if (instance_.get() == this) instance_.reset();
}

bool GPlayService::isReady() const { return provider_ && provider_->signedIn(); }

void GPlayService::Authenticate() {
    if (!provider_) return;
    // The answer may come after the service is destroyed. The handle then gives null and the
    // answer is dropped, where a captured this would dangle.
    Handle<GPlayService> self(this);
    provider_->signIn([self](bool success) {
        if (GPlayService* service = self.get()) service->onSignIn(success);
    });
}

void GPlayService::onSignIn(bool success) {
    if (!success) {
        log::warn("Failed to authenticate");
        OnConnectFailHandler.emit();
        return;
    }
    log::info("Authenticated, checking achievements");
    OnConnectSuccessHandler.emit();
    // A handler of the signal may have replaced or cleared the provider through setProvider(), so
    // it is tested again.
    if (!provider_) return;
    Handle<GPlayService> self(this);
    provider_->loadAchievements([self](const std::vector<GameServices::Achievement>& list) {
        if (GPlayService* service = self.get()) service->onAchievements(list.size());
    });
}

void GPlayService::onAchievements(size_t count) {
    if (count == 0) {
        log::warn("Error: no achievements found");
        return;
    }
    log::info("Got {} achievements", count);
}

void GPlayService::SubmitScore(const std::string& boardID, int score,
                               std::function<void(bool)> submitScoreCallBack) {
    if (!isReady()) {
        Authenticate();
        return;
    }
    // The wrapper lets callers pass an empty callback, which would throw if called.
    provider_->submitScore(boardID, score, [callback = std::move(submitScoreCallBack)](bool ok) {
        if (callback) callback(ok);
    });
}

void GPlayService::ShowLeaderBoard(const std::string& boardID) {
    if (!isReady()) {
        Authenticate();
        return;
    }
    provider_->showLeaderboard(boardID);
}

}  // namespace brv
