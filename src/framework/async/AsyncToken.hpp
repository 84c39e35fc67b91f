#pragma once
// Lets other code wait for something to finish: the owner fires the token once with success or
// failure, and every responder's matching handler is called with the token's subject, in the
// order the responders were added.
//
// The two differ in their errors. A failing success handler is logged and the next one still
// runs. A failing fault handler ends the firing and its error reaches whoever fired the token;
// the token is unlocked in either case, so it can take responders again afterwards.
// While the token fires its responder list cannot change: additions and removals made by the
// handlers are refused with a warning.

#include <algorithm>
#include <exception>
#include <vector>

#include "base/log/Log.hpp"
#include "framework/async/Responder.hpp"

namespace brv {

template <class T>
class AsyncToken {
public:
    // The subject is the token's owner (a command and its token); it must outlive the token.
    explicit AsyncToken(T* subject) : _command(subject) {}
    AsyncToken(const AsyncToken&) = delete;
    AsyncToken& operator=(const AsyncToken&) = delete;
    virtual ~AsyncToken() = default;

    void AddResponder(Responder<T> responder) {
        if (_lockResponders) {
            log::warn("Add responder on fire response");
            return;
        }
        _responders.push_back(std::move(responder));
    }
    void RemoveResponder(const Responder<T>& responder) {
        if (_lockResponders) {
            log::warn("Remove responder on fire response");
            return;
        }
        auto it = std::find(_responders.begin(), _responders.end(), responder);
        if (it != _responders.end()) _responders.erase(it);
    }

    void FireResponse() {
        Firing firing(_lockResponders);
        for (auto& responder : _responders) {
            try {
                if (!responder.result) throw std::logic_error("responder without a result handler");
                responder.result(_command);
            } catch (const std::exception& e) {
                log::error("result handler failed: {}", e.what());
            }
        }
    }
    void FireFault() {
        Firing firing(_lockResponders);
        for (auto& responder : _responders)
            if (responder.fault) responder.fault(_command);
    }

    T* subject() const { return _command; }
    // For an owner that is the subject but can name itself as one only once it is built.
    void setSubject(T* subject) { _command = subject; }
    bool firing() const { return _lockResponders; }
    size_t responderCount() const { return _responders.size(); }

private:
    // Locks the list for the length of a firing, and unlocks it however the firing ends.
    struct Firing {
        explicit Firing(bool& lock) : lock_(lock), was_(lock) { lock_ = true; }
        ~Firing() { lock_ = was_; }
        bool& lock_;
        bool was_;
    };

    std::vector<Responder<T>> _responders;
    T* _command;
    bool _lockResponders = false;
};

}  // namespace brv
