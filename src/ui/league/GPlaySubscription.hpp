#pragma once
// A screen's hold on one of the game services' sign-in notices: connecting again replaces the
// hold, and it ends by hand, when the notice is answered once, or with the screen.

#include <functional>

#include "engine/core/Lifetime.hpp"
#include "engine/core/Signal.hpp"

namespace brv {

class GPlayService;

class GPlaySubscription {
public:
    enum class Notice { success, fail };

    // Calls then once, at the next notice of that kind, while screen lives.
    void once(GPlayService& service, Notice notice, const Lifetime& screen,
              std::function<void()> then);
    void stop();
    bool held() const { return _service.get() != nullptr && _id >= 0; }

private:
    Signal<>* signal() const;

    Handle<GPlayService> _service;
    Notice _notice = Notice::success;
    int _id = -1;
};

}  // namespace brv
