#include "ui/widgets/list/BuffImageRender.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiImage.hpp"

namespace brv {

void BuffImageRender::awake() {
    ARender::awake();
    auto* image = gameObject().getComponentInChildren<UiImage>(true);
    if (!image) return;
    // An image on the row itself is emptied rather than hidden, which would hide the row.
    if (&image->gameObject() == &gameObject()) {
        image->setSource("");
    } else {
        image->gameObject().setActive(false);
    }
}

void BuffImageRender::refreshView() {
    ARender::refreshView();
    auto* image = gameObject().getComponentInChildren<UiImage>(true);
    const auto* name = dataAs<std::string>();
    if (!image || !name) return;
    image->setSource("buffs/" + *name);
    image->gameObject().setActive(true);
}

}  // namespace brv
