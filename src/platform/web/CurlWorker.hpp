#pragma once
// The thread that runs every web transfer through one curl multi handle. Each job's
// onFinished runs on that thread; destroying the worker aborts what is still running
// (without calling onFinished) and joins the thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/services/Web.hpp"

namespace brv {

class CurlTransfer;

class CurlWorker {
public:
    struct Job {
        uint64_t id = 0;
        std::string url;
        WebOptions options;
        std::function<void(WebResponse)> onFinished;  // called on the worker thread
    };

    CurlWorker();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void start(Job job);
    // Aborts a job; its onFinished is not called unless it had already finished.
    void cancel(uint64_t id);

private:
    struct Running {
        Job job;
        std::unique_ptr<CurlTransfer> transfer;
    };

    void run();
    void takeQueued();
    void launch(Job job);
    void abort(uint64_t id);
    void collectFinished();

    void* multi_ = nullptr;  // CURLM*, kept opaque so this header needs no curl include
    std::mutex mutex_;
    std::vector<Job> queued_;
    std::vector<uint64_t> cancelled_;
    bool stopping_ = false;
    // Worker thread only.
    std::unordered_map<uint64_t, Running> running_;
    std::thread thread_;
};

}  // namespace brv
