/*
 * Builds the template with the Slide entrance, then gives its back button a slide of its own from
 * the opposite side.
 */
#include "ui/widgets/effect/SlidingScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"

namespace brv {

GameObject* SlidingScreen::instantiate(std::string_view templatePath) {
    GameObject* root = ScreenTemplate::instantiate(templatePath, PanelEntrance::Slide);
    if (!root) return nullptr;
    // The button is optional: a template without one still returns its root.
    if (GameObject* back = UiPath::find(*root, "backBtn"))
        back->addComponent<UISlideEffect>()->showEffect = SlideDirection::leftToRight;
    return root;
}

}  // namespace brv
