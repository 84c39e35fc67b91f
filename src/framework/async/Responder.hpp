#pragma once
// A pair of handlers waiting on a completion token: one for success, one for failure. A
// responder made with the success handler alone is skipped when the token reports a failure.
// Copies of a responder are the same responder: RemoveResponder finds any of them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace brv {

template <class T>
class Responder {
public:
    using Handler = std::function<void(T*)>;

    explicit Responder(Handler onResult, Handler onFault = nullptr)
        : result(std::move(onResult)), fault(std::move(onFault)), id_(nextId()) {}

    Handler result;
    Handler fault;

    friend bool operator==(const Responder& a, const Responder& b) { return a.id_ == b.id_; }

private:
    static uint64_t nextId() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }
    uint64_t id_;
};

}  // namespace brv
