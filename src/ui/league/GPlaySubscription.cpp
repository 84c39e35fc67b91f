/*
 * Ties one callback to one of two signals. signal() picks it from _service and _notice, so stop()
 * must run before either changes, or it would look in the wrong place for the connection.
 */
#include "ui/league/GPlaySubscription.hpp"

#include "economy/gameservices/GPlayService.hpp"

namespace brv {

void GPlaySubscription::once(GPlayService& service, Notice notice, const Lifetime& screen,
                             std::function<void()> then) {
    stop();
    _service = &service;
    _notice = notice;
    _id = signal()->connect(&screen, [this, then = std::move(then)] {
        // Ends the hold before the callback, which may then take a new one.
        stop();
        then();
    });
}

void GPlaySubscription::stop() {
    if (Signal<>* s = signal(); s && _id >= 0) s->disconnect(_id);
    _service.reset();
    _id = -1;
}

Signal<>* GPlaySubscription::signal() const {
    GPlayService* service = _service.get();
    if (!service) return nullptr;
    return _notice == Notice::success ? &service->OnConnectSuccessHandler
                                      : &service->OnConnectFailHandler;
}

}  // namespace brv
