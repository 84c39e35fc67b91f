/*
 * Hides its object at start, or holds a one-time sign-in notice until then; onDestroy sets
 * _destroyed and lets go of the notice, so a late one leaves the object alone.
 */
#include "ui/league/HideWhenGPlayReady.hpp"

#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

void HideWhenGPlayReady::start() {
    GPlayService* service = GPlayService::instance();
    if (!service || service->isReady()) {
        gameObject().setActive(false);
        return;
    }
    _success.once(*service, GPlaySubscription::Notice::success, *this, [this] {
        if (!_destroyed) gameObject().setActive(false);
    });
}

void HideWhenGPlayReady::onDestroy() {
    _destroyed = true;
    _success.stop();
}

}  // namespace brv
