/*
 * Counts the loaded career's unread mails and shows the number on a badge that is inactive at
 * zero.
 */
#include "ui/league/MailHint.hpp"

#include "data/save/CookieForLeague.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"

namespace brv {

int MailHint::unreadCount() {
    const auto& career = CookieForLeague::currentLeagueData();
    // Null entries are passed over: of three entries, one null and one read, the count is 1.
    int count = 0;
    if (career)
        for (const auto& mail : career->mails)
            if (mail && !mail->readed) ++count;
    return count;
}

void MailHint::awake() {
    int count = unreadCount();
    gameObject().setActive(count > 0);
    if (auto* label = gameObject().getComponentInChildren<UiText>())
        label->setText(std::to_string(count));
}

}  // namespace brv
