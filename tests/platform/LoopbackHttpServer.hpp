#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the web client's tests. Each connection gets one
// answer from the test's handler, then is closed; one closed before a request came is neither
// seen nor answered. Nothing but loopback is ever addressed.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brv::test {

struct HttpRequestSeen {
    std::string method;
    std::string target;                          // path and query
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;  // waits before answering, cut short when the server stops
    // Sends only this many bytes of the body, though the head announces all of it: an answer
    // cut off in transit.
    size_t sentBodyBytes = std::string::npos;
};

class LoopbackHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequestSeen&)>;
    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();

    std::string url(const std::string& target) const;
    int port() const { return port_; }
    std::vector<HttpRequestSeen> seen() const;

private:
    void acceptLoop();
    void serve(int fd);
    bool waitOrStop(int ms);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<HttpRequestSeen> seen_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace brv::test
