/*
 * Turns the game's keys into platform reports. increase() adds to the stored count and passes its
 * percentage to ReportAchievement(), which unlock() calls with 100; there the key is checked and
 * mapped to the platform's id. show() opens the screen at once or waits on the service's two
 * sign-in signals, and g_waiting keeps a second wait from being added.
 */
#include "economy/gameservices/AchievementUtil.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "base/log/Log.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "economy/gameservices/GPlayService.hpp"

namespace brv {
namespace {

// The wait of show() for a sign-in, while one is under way: a second show() adds none.
std::weak_ptr<std::pair<int, int>> g_waiting;

// The platform of a signed-in player, or null.
GameServices* signedIn() {
    GPlayService* service = GPlayService::instance();
    return service && service->isReady() ? service->provider() : nullptr;
}

}  // namespace

void AchievementUtil::unlock(std::string_view id) { ReportAchievement(id, 100.0f); }

void AchievementUtil::ReportAchievement(std::string_view id, float progressPercent) {
    GameServices* services = signedIn();
    if (!services) return;
    if (!AchievementIDS::isKey(id)) {
        log::warn("no achievement has the key {}", id);
        return;
    }
    // The callback may run after this call has returned, so it holds its own copy of the key, id
    // being only a view.
    services->reportProgress(AchievementIDS::GpgIdMap(id), progressPercent,
                             [key = std::string(id)](bool ok) {
                                 if (ok) {
                                     log::info("Reported achievement {}", key);
                                 } else {
                                     log::warn("Failed to report achievement {}", key);
                                 }
                             });
}

void AchievementUtil::increase(std::string_view id, int num) {
    if (!signedIn()) return;
    std::optional<int> target = AchievementIDS::target(id);
    if (!target) {
        log::warn("the achievement {} is not counted", id);
        return;
    }
    // The count is saved before the report goes out, so after a failed report the next one still
    // carries the whole total.
    int progress = AchievementIDS::addProgress(id, num);
    ReportAchievement(id, percentOf(progress, *target));
}

float AchievementUtil::percentOf(int progress, int target) {
    if (target <= 0) return 0.0f;
    // 250 of 1000 gives 25; 1200 of 1000 gives 120, which is cut to 100.
    float percent = 100.0f * static_cast<float>(std::max(progress, 0)) / static_cast<float>(target);
    return std::min(percent, 100.0f);
}

void AchievementUtil::show() {
    GPlayService* service = GPlayService::instance();
    if (!service) {
        log::warn("Google play service is not exists");
        return;
    }
    if (service->isReady()) {
        service->provider()->showAchievements();
        return;
    }
    // An earlier call's handlers are still connected and will open the screen, so only the sign-in
    // is started again.
    if (!g_waiting.expired()) {
        service->Authenticate();
        return;
    }
    // One answer ends both subscriptions, whichever it is.
    auto ids = std::make_shared<std::pair<int, int>>(-1, -1);
    auto done = [ids](bool success) {
        GPlayService* s = GPlayService::instance();
        if (!s) return;
        // Cleared so that a later show() can set up a wait of its own.
        g_waiting.reset();
        s->OnConnectSuccessHandler.disconnect(ids->first);
        s->OnConnectFailHandler.disconnect(ids->second);
        if (!success) {
            log::warn("GameCenter is not ready");
            return;
        }
        if (GameServices* services = s->provider()) services->showAchievements();
    };
    ids->first = service->OnConnectSuccessHandler.connect(service, [done] { done(true); });
    ids->second = service->OnConnectFailHandler.connect(service, [done] { done(false); });
    g_waiting = ids;
    // Comes last, so that even an immediate answer finds both handlers connected and their ids
    // filled in.
    service->Authenticate();
}

}  // namespace brv
