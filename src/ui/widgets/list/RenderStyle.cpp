/*
 * Picks the tint once at start from the row's renderOrder, which must be set by then: 0 and 2 get
 * kEvenColor, 1 and 3 get kOddColor.
 */
#include "ui/widgets/list/RenderStyle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

void RenderStyle::start() {
    auto* render = gameObject().getComponentInParent<ARender>();
    auto* image = gameObject().getComponent<UiImage>();
    if (!render || !image) return;
    image->setColor(render->renderOrder % 2 == 0 ? kEvenColor : kOddColor);
}

}  // namespace brv
