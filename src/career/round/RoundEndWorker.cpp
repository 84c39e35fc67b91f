/*
 * Carries a round-end job from start to callback. start() prepares on the calling thread and
 * launches calThread(); its end is posted back to threadEnded(), and update() then closes the
 * round once the subclass is ready. A failure, or removal before closing, leads to rollBack()
 * instead. All these paths end in onDestroy(), which calls the callback.
 */
#include "career/round/RoundEndWorker.hpp"

#include <exception>

#include "base/log/Log.hpp"
#include "career/round/RoundScreens.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

// Destroying a std::thread that is still joinable terminates the program.
RoundEndWorker::~RoundEndWorker() { joinThread(); }

void RoundEndWorker::start() {
    if (showLoading) RoundScreens::current().openLoading();
    prepare();
    begun_ = true;
    _startTime = engine().clock().unscaledTime;
    Engine* host = &engine();
    Handle<RoundEndWorker> self(this);
    pThread = std::thread([this, host, self] {
        std::string error;
        try {
            calThread();
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown failure";
        }
        host->post([self, error] {
            // The handle is looked up when the posted call runs, because the worker may have been
            // destroyed in the meantime.
            if (RoundEndWorker* worker = self.get()) worker->threadEnded(error);
        });
    });
}

void RoundEndWorker::threadEnded(const std::string& error) {
    joinThread();
    _isDone = true;
    if (error.empty()) return;
    log::error("{} failed, the round is not booked: {}", gameObject().name(), error);
    // Set before finish(), so onDestroy() does not roll back a second time from backups already
    // moved out.
    failed_ = true;
    rollBack();
    finish();
}

void RoundEndWorker::update() {
    if (!_isDone || failed_ || closed_ || !readyToFinish()) return;
    // When onDone() returns false the worker stays open and tries again on the next update.
    if (!onDone()) return;
    closed_ = true;
    finish();
}

void RoundEndWorker::finish() {
    engine().destroy(&gameObject());
    RoundScreens::current().closeLoading();
}

void RoundEndWorker::onDestroy() {
    // Released before the callback at the end, so the callback can start the next worker without
    // being refused.
    clearInstance();
    // The thread must have stopped before rollBack(), or it could still write over the restored
    // data.
    joinThread();
    if (begun_ && !closed_ && !failed_) {
        log::warn("{} removed before the round was closed; the round is not booked",
                  gameObject().name());
        failed_ = true;
        rollBack();
        RoundScreens::current().closeLoading();
    }
    if (Action call = std::move(callBack)) call();
}

void RoundEndWorker::joinThread() {
    if (pThread.joinable()) pThread.join();
}

}  // namespace brv
