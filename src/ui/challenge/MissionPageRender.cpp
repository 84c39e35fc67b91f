/*
 * Draws one row from its MissionPageVO and the saved progress, and passes a tap on to the screen
 * above as the "onChoosePage" message. Stars and lock state are read from Cookie on each refresh,
 * not from the row data.
 */
#include "ui/challenge/MissionPageRender.hpp"

#include <string>

#include "base/log/Log.hpp"
#include "data/save/Cookie.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/challenge/MissionPageVO.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

int MissionPageRender::page() const {
    const MissionPageVO* vo = dataAs<MissionPageVO>();
    // A row without data counts as page 0.
    return vo ? vo->page : 0;
}

void MissionPageRender::refreshView() {
    ARender::refreshView();
    const int p = page();
    if (auto* label = UiPath::get<UiText>(gameObject(), "Panel/lvTxt"))
        label->setText(std::to_string(p));
    // Star i is lit when at least i are stored: with 2 stored, star1 and star2 show and star3 is
    // hidden.
    for (int i = 1; i <= 3; ++i)
        if (GameObject* star = UiPath::find(gameObject(), "Panel/star" + std::to_string(i)))
            star->setActive(Cookie::getPageStar(p) >= i);
    // A locked page is dimmed to half its brightness over the dark list and shows its padlock.
    const bool open = Cookie::unlocked(p);
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        if (auto* e = panel->getComponent<UiElement>()) e->setAlpha(open ? 1.0f : kGrey);
    if (GameObject* lock = UiPath::find(gameObject(), "Panel/lock")) lock->setActive(!open);
}

void MissionPageRender::onClickRender() {
    ARender::onClickRender();
    const int p = page();
    // The lock is read again at the tap, so the dimming drawn earlier does not decide the outcome.
    if (!Cookie::unlocked(p)) return;
    log::info("choosed page {}", p);
    if (!gameObject().sendMessageUpwards("onChoosePage", p))
        log::error("No screen takes the choice of challenge page {}", p);
}

}  // namespace brv
