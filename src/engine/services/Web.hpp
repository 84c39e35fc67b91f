#pragma once
// Non-blocking HTTPS requests. A request runs off the main thread; its answer is read on the
// main thread by polling done() or through the callback, which the engine runs at the start of
// a frame. Certificates are always verified.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace brv {

struct WebResponse {
    int status = 0;  // HTTP status, 0 when none arrived
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string error;                           // why it failed, empty on success
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Signature of a request for a cloud service (signature version 4). The web client signs with
// these and adds the body's digest header; an empty provider sends the request unsigned.
struct WebSigning {
    std::string provider;  // "aws:amz:<region>:<service>"
    std::string keyId;
    std::string secret;  // never logged
    bool empty() const { return provider.empty(); }
};

struct WebOptions {
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::string body;
    float timeoutSeconds = 5.0f;                    // whole request, connection included
    size_t maxBodyBytes = size_t{8} * 1024 * 1024;  // a longer answer fails
    WebSigning signing;
};

class WebRequest {
public:
    virtual ~WebRequest() = default;
    virtual bool done() const = 0;
    // Valid once done.
    virtual const WebResponse& response() const = 0;
    // Drops the answer: done() turns true with an error, and no callback runs.
    virtual void cancel() = 0;
};

class WebClient {
public:
    using Callback = std::function<void(const WebResponse&)>;
    virtual ~WebClient() = default;
    virtual std::shared_ptr<WebRequest> send(const std::string& url, const WebOptions& options,
                                             Callback onDone = nullptr) = 0;
    std::shared_ptr<WebRequest> get(const std::string& url, Callback onDone = nullptr,
                                    float timeoutSeconds = 5.0f) {
        WebOptions o;
        o.timeoutSeconds = timeoutSeconds;
        return send(url, o, std::move(onDone));
    }
};

// For a machine with no network: every request fails at once.
class OfflineWebClient final : public WebClient {
public:
    std::shared_ptr<WebRequest> send(const std::string& url, const WebOptions& options,
                                     Callback onDone) override;
};

}  // namespace brv
