/*
 * Leads the element's named events to the pointer methods, and joins setData to drawing through
 * one flag that update checks each frame.
 */
#include "ui/widgets/list/ARender.hpp"

#include "base/log/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

void ARender::setData(std::any data) {
    _data = std::move(data);
    // Raised before onSetData, so an override can clear it again when no redraw is wanted.
    _needRefreshView = true;
    onSetData();
}

void ARender::onClickRender() { log::info("Render Click"); }

void ARender::pointerClick() {
    if (canClick) onClickRender();
    // Selection does not depend on canClick: a row with clicks off can still be selected by a tap.
    if (!needUpdateSelectRender) return;
    GameObject* parent = gameObject().parent();
    if (!parent) return;
    if (auto* list = parent->getComponent<SimpleVList>())
        list->refreshSelectedRender(&gameObject());
}

void ARender::awake() {
    auto* element = gameObject().getComponent<UiElement>();
    if (!element) return;
    element->event.connect(this, [this](std::string_view name, const UiValue&) {
        if (name == "clicked") {
            pointerClick();
        } else if (name == "pressed") {
            pointerDown();
        } else if (name == "released") {
            pointerUp();
        }
    });
}

void ARender::update() {
    if (!_needRefreshView) return;
    // Cleared here as well as in the base refreshView, so an override that leaves out the base
    // call does not redraw every frame.
    _needRefreshView = false;
    refreshView();
}

}  // namespace brv
