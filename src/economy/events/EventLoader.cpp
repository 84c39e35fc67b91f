/*
 * Brings the events text, downloaded or shipped, into EventConfProxy and then runs the waiting
 * callback. startLoad() drops any running download, then either reads the shipped copy and
 * finishes within the call, or sends a request that the download() routine polls. _request and
 * _routine stand for the download in flight and are cleared together, by download() at its end or
 * by stopDownload(). awake() has to come before start(), as it settles _duplicate and
 * loadLocalData.
 */
#include "economy/events/EventLoader.hpp"

#include <fmt/format.h>

#include <utility>

#include "base/log/Log.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/events/EventConfProxy.hpp"
#include "economy/events/ShippedEvents.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/services/Resources.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"

namespace brv {

EventLoader& EventLoader::create() {
    if (EventLoader* loader = instance()) return *loader;
    return *GameObject::create(kObjectName)->addComponent<EventLoader>();
}

std::string EventLoader::URL() { return Engine::current().settings().getString(kUrlSetting); }

void EventLoader::awake() {
    if (instance_) {
        _duplicate = true;
        setEnabled(false);
        engine().destroy(&gameObject());
        return;
    }
    instance_ = this;
    gameObject().dontDestroyOnLoad();
    // Decided once here; setting or clearing the address later does not switch the source by
    // itself.
    loadLocalData = URL().empty();
}

void EventLoader::start() {
    if (!_duplicate) startLoad();
}

void EventLoader::onDestroy() {
    // A duplicate on its way out must not clear the handle of the real loader.
    if (instance_.get() != this) return;
    stopDownload();
    instance_.reset();
}

void EventLoader::retry(std::function<void()> cb) {
    // Replaces a callback still waiting from an earlier call, which then does not run.
    callBack = std::move(cb);
    startLoad();
}

void EventLoader::startLoad() {
    stopDownload();
    if (loadLocalData) {
        if (std::optional<std::string> text = Resources::current().text(kLocalResource))
            EventConfProxy::instance().initData(ShippedEvents::comeRound(*text, nowSeconds()));
        finish();
        return;
    }
    std::string url = URL();
    // A random query keeps caches on the way from answering with an old file.
    url += fmt::format("{}ran={}", url.find('?') == std::string::npos ? '?' : '&', Random::value());
    WebOptions options;
    options.timeoutSeconds = timeOutSeconds;
    options.maxBodyBytes = kMaxBodyBytes;
    _request = engine().web().send(url, options);
    _routine = startRoutine(download(_request));
}

Routine EventLoader::download(std::shared_ptr<WebRequest> request) {
    // Polled frame by frame: the request is held by the routine's own frame.
    while (!request->done()) co_await nextFrame();
    // Both members are cleared before finish(), so a callback that calls retry() does not make
    // stopDownload() stop this very routine. The local request keeps the response alive.
    _request.reset();
    _routine = 0;
    const WebResponse& response = request->response();
    if (response.ok()) {
        // The result is not needed: initData() logs its own failure and keeps the old table, and
        // the callback runs either way.
        EventConfProxy::instance().initData(response.body);
    } else {
        log::info("events not downloaded: {}", response.error.empty()
                                                   ? fmt::format("status {}", response.status)
                                                   : response.error);
    }
    finish();
}

double EventLoader::nowSeconds() {
    // At launch the server clock is seldom synchronised yet; it then answers with the device's.
    const ServerClock* clock = ServerClock::current();
    return clock ? clock->nowServerSeconds() : GMTTimer::nowLocalSeconds();
}

void EventLoader::stopDownload() {
    // The routine is stopped before the request is cancelled, so it cannot go on to finish() for a
    // dropped download. callBack stays for the next attempt.
    if (_routine) stopRoutine(_routine);
    _routine = 0;
    if (_request) _request->cancel();
    _request.reset();
}

void EventLoader::finish() {
    // Emptied before the call, so a new callback stored by retry() from inside cb is not wiped
    // afterwards.
    std::function<void()> cb = std::exchange(callBack, nullptr);
    if (cb) cb();
}

}  // namespace brv
