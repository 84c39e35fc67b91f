#pragma once
// TODO: the dialog telling of unread mail before a match. Not built yet: create opens nothing
// and returns null, and the caller goes on as if it had been cancelled.

#include <functional>

#include "engine/core/Component.hpp"

namespace brv {

class MailHintView : public Component {
public:
    static MailHintView* create(std::function<void()> /*ok*/, std::function<void()> /*cancel*/) {
        return nullptr;
    }
};

}  // namespace brv
