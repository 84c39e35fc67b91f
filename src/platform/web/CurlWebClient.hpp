#pragma once
// The engine's web client on libcurl. Transfers run on one worker thread; each answer comes
// back to the main thread through Engine::post, so done(), response() and the callback all
// belong to the main thread. Destroying the client joins the worker and ends every request
// still running with an error and without its callback: no request outlives the client.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/services/Web.hpp"

namespace brv {

class Engine;
class CurlWorker;

class CurlWebClient final : public WebClient {
public:
    // The engine runs the answers; it must outlive the client.
    explicit CurlWebClient(Engine& engine);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<WebRequest> send(const std::string& url, const WebOptions& options,
                                     Callback onDone = nullptr) override;
    // Requests sent and not yet finished or cancelled.
    size_t pendingCount() const { return pending_.size(); }

private:
    class Request;
    friend class Request;

    // Forgets a finished or cancelled request, aborting its transfer when asked.
    void drop(Request& request, bool abortTransfer);

    Engine& engine_;
    uint64_t nextId_ = 1;
    std::vector<std::shared_ptr<Request>> pending_;
    std::unique_ptr<CurlWorker> worker_;
};

}  // namespace brv
