#pragma once
// The reminder "ui/league/MailHintView" before a match while mails wait unread: OK goes to the
// inbox, cancel plays on. The back key only dismisses it, leaving the player where he was.
// One at a time: asking again while it is open gives the open one.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class MailHintView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/MailHintView";

    std::function<void()> okHandle;
    std::function<void()> cancelHandle;

    static MailHintView* instance() { return instance_.get(); }
    static MailHintView* create(std::function<void()> ok, std::function<void()> cancel);

    void onOk();
    void onCancel();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void closeWith(const std::function<void()>& action);

    static inline InstanceSlot<MailHintView> instance_;
    bool _closing = false;
};

}  // namespace brv
