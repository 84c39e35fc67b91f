/*
 * Runs web transfers on a thread of its own that loops over a curl multi handle. Callers only put
 * jobs and ids to cancel into two lists under the mutex and wake the thread; the loop takes them
 * over, drives the transfers and reports the finished ones. The running transfers belong to that
 * thread alone and need no lock. Without a multi handle there is no thread, and start() fails each
 * job on the caller's thread.
 */
#include "platform/web/CurlWorker.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "base/log/Log.hpp"
#include "platform/web/CurlTransfer.hpp"

namespace brv {
namespace {

// How long the thread sleeps when nothing happens; new work wakes it at once.
constexpr int kIdleWaitMs = 1000;

void initCurlOnce() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) log::error("curl could not be initialised; web requests will fail");
}

CURLM* asMulti(void* m) { return static_cast<CURLM*>(m); }

}  // namespace

CurlWorker::CurlWorker() {
    initCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) {
        log::error("curl could not make its transfer set; web requests will fail");
        return;
    }
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (!multi_) return;
    curl_multi_wakeup(asMulti(multi_));
    thread_.join();
    // Only after the join, as run() still takes its transfers out of the set while it ends.
    curl_multi_cleanup(asMulti(multi_));
}

void CurlWorker::start(Job job) {
    if (!multi_) {
        WebResponse failed;
        failed.error = "no web transfers possible for " + job.url;
        job.onFinished(std::move(failed));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
    }
    curl_multi_wakeup(asMulti(multi_));
}

void CurlWorker::cancel(uint64_t id) {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    curl_multi_wakeup(asMulti(multi_));
}

void CurlWorker::run() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
        }
        takeQueued();
        int active = 0;
        curl_multi_perform(asMulti(multi_), &active);
        collectFinished();
        // A wake-up sent before this call still ends it at once, so work queued since takeQueued()
        // does not wait out the full time.
        curl_multi_poll(asMulti(multi_), nullptr, 0, kIdleWaitMs, nullptr);
    }
    for (auto& [id, r] : running_) curl_multi_remove_handle(asMulti(multi_), r.transfer->handle());
    running_.clear();
}

void CurlWorker::takeQueued() {
    std::vector<Job> jobs;
    std::vector<uint64_t> cancelled;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so the lock is free during launch(): a failed launch calls onFinished, which
        // would deadlock if it called start().
        jobs.swap(queued_);
        cancelled.swap(cancelled_);
    }
    // Launches go before aborts: a job sent and cancelled between two passes must be in running_
    // for abort() to find it.
    for (auto& job : jobs) launch(std::move(job));
    for (uint64_t id : cancelled) abort(id);
}

void CurlWorker::launch(Job job) {
    auto transfer = std::make_unique<CurlTransfer>(job.url, job.options);
    if (!transfer->ready() ||
        curl_multi_add_handle(asMulti(multi_), transfer->handle()) != CURLM_OK) {
        WebResponse failed = transfer->finish(CURLE_FAILED_INIT);
        if (failed.error.empty()) failed.error = "curl could not start " + job.url;
        job.onFinished(std::move(failed));
        return;
    }
    uint64_t id = job.id;
    running_.emplace(id, Running{std::move(job), std::move(transfer)});
}

void CurlWorker::abort(uint64_t id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;  // finished already, or never started
    // Taken out of the set before the erase destroys the transfer and with it the easy handle.
    curl_multi_remove_handle(asMulti(multi_), it->second.transfer->handle());
    running_.erase(it);
}

void CurlWorker::collectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Both values are read now because curl's message does not survive removing the handle.
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        auto it = std::find_if(running_.begin(), running_.end(), [easy](const auto& e) {
            return e.second.transfer->handle() == easy;
        });
        if (it == running_.end()) continue;
        curl_multi_remove_handle(asMulti(multi_), easy);
        Running done = std::move(it->second);
        running_.erase(it);
        done.job.onFinished(done.transfer->finish(code));
    }
}

}  // namespace brv
