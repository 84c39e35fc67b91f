#include "platform/web/CurlWebClient.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.hpp"
#include "platform/web/CurlWorker.hpp"

namespace brv {

// A request as the main thread sees it. Only the main thread touches its fields.
class CurlWebClient::Request final : public WebRequest {
public:
    Request(CurlWebClient& client, uint64_t id, Callback onDone)
        : client_(&client), id_(id), onDone_(std::move(onDone)) {}

    bool done() const override { return finished_; }
    const WebResponse& response() const override { return response_; }

    void cancel() override {
        if (finished_) return;
        end("cancelled");
        // Last: the client may hold the only reference to this request.
        if (CurlWebClient* client = std::exchange(client_, nullptr)) client->drop(*this, true);
    }

    // The worker's answer, run on the main thread; late answers of cancelled requests are
    // dropped here.
    void complete(WebResponse response) {
        if (finished_) return;
        finished_ = true;
        response_ = std::move(response);
        if (CurlWebClient* client = std::exchange(client_, nullptr)) client->drop(*this, false);
        Callback onDone = std::move(onDone_);
        onDone_ = nullptr;
        if (onDone) onDone(response_);
    }

    // Ends the request without an answer and without calling back.
    void end(const std::string& why) {
        finished_ = true;
        response_ = WebResponse{};
        response_.error = why;
        onDone_ = nullptr;
    }

    void detach() { client_ = nullptr; }
    uint64_t id() const { return id_; }

private:
    CurlWebClient* client_;
    uint64_t id_;
    Callback onDone_;
    bool finished_ = false;
    WebResponse response_;
};

CurlWebClient::CurlWebClient(Engine& engine)
    : engine_(engine), worker_(std::make_unique<CurlWorker>()) {}

CurlWebClient::~CurlWebClient() {
    worker_.reset();  // aborts every transfer and joins the thread
    for (auto& request : pending_) {
        request->end("web client closed");
        request->detach();
    }
}

std::shared_ptr<WebRequest> CurlWebClient::send(const std::string& url, const WebOptions& options,
                                                Callback onDone) {
    auto request = std::make_shared<Request>(*this, nextId_++, std::move(onDone));
    pending_.push_back(request);
    Engine* engine = &engine_;
    CurlWorker::Job job{request->id(), url, options, [engine, request](WebResponse response) {
                            engine->post([request, r = std::move(response)]() mutable {
                                request->complete(std::move(r));
                            });
                        }};
    worker_->start(std::move(job));
    return request;
}

void CurlWebClient::drop(Request& request, bool abortTransfer) {
    if (abortTransfer) worker_->cancel(request.id());
    std::erase_if(pending_, [&](const auto& r) { return r.get() == &request; });
}

}  // namespace brv
