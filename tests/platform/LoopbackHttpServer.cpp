/*
 * One thread accepts loopback connections and hands each to a thread of its own, which reads the
 * request, records it, asks the handler for a reply, waits out its delay, sends it and closes the
 * socket. The list of requests is shared with the test under a mutex. A stop flag ends the accept
 * loop, and the destructor joins every thread before it closes the listening socket.
 */
#include "LoopbackHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>

namespace brv::test {
namespace {

// Bounds how long the accept loop takes to notice the stop flag, and the reader to look at its
// deadline again.
constexpr int kPollMs = 20;
constexpr int kReadLimitMs = 2000;

std::string lower(std::string s) {
    // The unsigned parameter matters: std::tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Reads until the head and its declared body have arrived, or the limit passes.
std::string readRequest(int fd) {
    std::string data;
    char buf[4096];
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadLimitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // The search starts over each round because the blank line that ends the head may be split
        // between two reads.
        size_t headEnd = data.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            size_t length = 0;
            std::string head = lower(data.substr(0, headEnd));
            size_t at = head.find("content-length:");
            if (at != std::string::npos) length = std::stoul(head.substr(at + 15));
            // The 4 is the blank line's "\\r\\n\\r\\n". With the head ending at 60 and a declared
            // length of 7, the request is complete at 71 bytes.
            if (data.size() >= headEnd + 4 + length) return data;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        // The peer closed or the read failed; whatever has arrived is returned, possibly nothing,
        // which parses to an empty method.
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    return data;
}

HttpRequestSeen parse(const std::string& data) {
    HttpRequestSeen r;
    size_t headEnd = data.find("\r\n\r\n");
    std::istringstream head(data.substr(0, headEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> r.method >> r.target;
    while (std::getline(head, line)) {
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        // getline splits at the line feed, so a carriage return is left on each header but the
        // last, whose own was cut off with the head's end.
        if (!value.empty() && value.back() == '\r') value.pop_back();
        r.headers[lower(line.substr(0, colon))] = value;
    }
    if (headEnd != std::string::npos) r.body = data.substr(headEnd + 4);
    return r;
}

std::string format(const HttpReply& reply) {
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n" + reply.body.substr(0, reply.sentBodyBytes);
    return out;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // any free port
    bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listenFd_, 16);
    socklen_t len = sizeof addr;
    // Port 0 let the system choose, so the real number has to be read back after the bind.
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    wake_.notify_all();
    // Joined first, because only the accept loop adds to connections_; after this the list no
    // longer changes and can be walked without a lock.
    acceptor_.join();
    for (auto& t : connections_) t.join();
    close(listenFd_);
}

std::string LoopbackHttpServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<HttpRequestSeen> LoopbackHttpServer::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

void LoopbackHttpServer::acceptLoop() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackHttpServer::serve(int fd) {
    HttpRequestSeen request = parse(readRequest(fd));
    // A client that gave up between connecting and asking (a cancelled transfer) asked nothing.
    if (request.method.empty()) {
        close(fd);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        seen_.push_back(request);
    }
    HttpReply reply = handler_(request);
    if (waitOrStop(reply.delayMs)) {
        std::string out = format(reply);
        // Without MSG_NOSIGNAL, writing to a client that has already hung up would raise SIGPIPE
        // and could end the whole test process.
        send(fd, out.data(), out.size(), MSG_NOSIGNAL);
    }
    close(fd);
}

bool LoopbackHttpServer::waitOrStop(int ms) {
    std::unique_lock lock(mutex_);
    // The wait releases the mutex, so other connections can record their requests during a delay.
    // A delay of 0 returns at once.
    wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_.load(); });
    return !stop_;
}

}  // namespace brv::test
