/*
 * Tries the game services, achievements and replay gallery one call at a time and writes what they
 * report to a text panel. Answers that come later pass through callbacks to the member log, which
 * adds them to the panel. Score and replay callbacks hold a handle, so an answer that comes after
 * the panel has gone is dropped.
 */
#include "debug/scenes/TestPlugin.hpp"

#include "base/log/Log.hpp"
#include "economy/analytics/AM.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiText.hpp"
#include "replay/cloud/AWSManager.hpp"

namespace brv {

namespace {

constexpr int kCoinKickScore = 5;
constexpr int kAssistsCounted = 3;

const char* trueOrFalse(bool on) { return on ? "True" : "False"; }

// Returns null, after a warning, when the scene has no service; callers must check before use.
GPlayService* gameServices() {
    GPlayService* service = GPlayService::instance();
    if (!service) log::warn("no game services in this scene");
    return service;
}

}  // namespace

void TestPlugin::start() {
    log("start");
    finish();
}

void TestPlugin::update() {
    if (engine().input().keyPressed(Key::Backspace)) engine().quit();
}

void TestPlugin::log(const std::string& msg) {
    UiText* text = txt.get();
    if (!text) {
        // Inside this class a plain log means the member function, so the real log needs its full
        // name.
        brv::log::warn("the services panel has no text to write \"{}\" into", msg);
        return;
    }
    // Appends, so earlier messages stay on the panel in the order they came.
    text->setText(text->text() + msg + "\n");
}

void TestPlugin::loginToGP() {
    GPlayService* service = gameServices();
    if (!service) return;
    // A service that is ready is reported at once; otherwise a handler is connected that writes to
    // the panel when connecting fails.
    if (service->isReady()) {
        AM::log("HaveLoginedGP5", "no_set_action", "", 0);
        log("have logined gp");
        return;
    }
    service->OnConnectFailHandler.connect(this, [this] { log("login gp fail"); });
}

void TestPlugin::submitScore() {
    GPlayService* service = gameServices();
    if (!service) return;
    Handle<TestPlugin> self(this);
    service->SubmitScore(GPlayService::LEADERBOARD_ID_FOR_COIN_KICK(), kCoinKickScore,
                         [self](bool ok) {
                             if (self) self->log(std::string("submit score :") + trueOrFalse(ok));
                         });
}

void TestPlugin::unlockAchive() {
    AchievementUtil::unlock(AchievementIDS::achievement_own_goal);
    AchievementUtil::increase(AchievementIDS::achievement_500_assists, kAssistsCounted);
}

void TestPlugin::showAchive() { AchievementUtil::show(); }

void TestPlugin::getReplays() {
    Handle<TestPlugin> self(this);
    AWSManager::instance().getReplays([self](const std::optional<std::vector<ReplayItem>>& items) {
        // Tells only whether a list came back, so an empty list also counts as "True".
        if (self) self->log(std::string("get replays ") + trueOrFalse(items.has_value()));
    });
}

}  // namespace brv
