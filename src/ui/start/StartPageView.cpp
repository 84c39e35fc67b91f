#include "ui/start/StartPageView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {

StartPageView* StartPageView::create() {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    TText::bindAll(*root);
    if (GameObject* panel = root->find("Panel")) panel->addComponent<UIZoomEffect>();
    return root->addComponent<StartPageView>();
}

}  // namespace brv
