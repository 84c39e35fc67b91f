/*
 * Answers each request with a failure that is complete before send() returns.
 */
#include "engine/services/Web.hpp"

namespace brv {
namespace {
// Done from the start, so cancel() has nothing left to drop.
class FailedRequest final : public WebRequest {
public:
    explicit FailedRequest(WebResponse r) : response_(std::move(r)) {}
    bool done() const override { return true; }
    const WebResponse& response() const override { return response_; }
    void cancel() override {}

private:
    WebResponse response_;
};
}  // namespace

std::shared_ptr<WebRequest> OfflineWebClient::send(const std::string& url, const WebOptions&,
                                                   Callback onDone) {
    WebResponse r;
    r.error = "no network for " + url;
    auto req = std::make_shared<FailedRequest>(r);
    // The callback runs inside send(), before the caller holds the returned request.
    if (onDone) onDone(req->response());
    return req;
}

}  // namespace brv
