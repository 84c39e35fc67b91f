#pragma once
// The unread-mail badge on a screen's inbox button: counted once, when the badge is made, and
// hidden when nothing is unread. It keeps that count while its screen stays (reading mails
// does not change it until the screen is built again).

#include "engine/core/Component.hpp"

namespace brv {

class MailHint : public Component {
public:
    // Mails of the loaded career not opened yet; 0 without a career.
    static int unreadCount();

protected:
    void awake() override;
};

}  // namespace brv
