#include "ui/widgets/effect/SlidingScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"

namespace brv {

GameObject* SlidingScreen::instantiate(std::string_view templatePath) {
    GameObject* root = UiElement::instantiate(templatePath);
    if (!root) return nullptr;
    TText::bindAll(*root);
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UISlideEffect>();
    if (GameObject* back = UiPath::find(*root, "backBtn"))
        back->addComponent<UISlideEffect>()->showEffect = SlideDirection::leftToRight;
    return root;
}

}  // namespace brv
