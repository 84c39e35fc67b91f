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
    _service = service;
    _subscription = service->OnConnectSuccessHandler.connect(this, [this] {
        unsubscribe();
        if (!_destroyed) gameObject().setActive(false);
    });
}

void HideWhenGPlayReady::onDestroy() {
    _destroyed = true;
    unsubscribe();
}

void HideWhenGPlayReady::unsubscribe() {
    if (GPlayService* service = _service.get(); service && _subscription >= 0)
        service->OnConnectSuccessHandler.disconnect(_subscription);
    _service.reset();
    _subscription = -1;
}

}  // namespace brv
