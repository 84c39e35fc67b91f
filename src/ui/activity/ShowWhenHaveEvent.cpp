/*
 * Shows EventUtil::haveEvent as an alpha of 1 or 0; the loop waits before looking because awake
 * has already drawn the first state.
 */
#include "ui/activity/ShowWhenHaveEvent.hpp"

#include "economy/events/EventUtil.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

Routine ShowWhenHaveEvent::looking() {
    for (;;) {
        co_await seconds(kLookEvery);
        refresh();
    }
}

void ShowWhenHaveEvent::refresh() {
    if (auto* element = gameObject().getComponent<UiElement>())
        element->setAlpha(EventUtil::haveEvent() ? 1.0f : 0.0f);
}

}  // namespace brv
