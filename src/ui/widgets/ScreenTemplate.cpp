/*
 * Builds a template copy in a fixed order: root, language texts, then the optional entrance effect
 * on its panel.
 */
#include "ui/widgets/ScreenTemplate.hpp"

#include "engine/ui/UiElement.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {

GameObject* ScreenTemplate::instantiate(std::string_view templatePath, PanelEntrance entrance) {
    GameObject* root = UiElement::instantiate(templatePath);
    if (!root) return nullptr;
    TText::bindAll(*root);
    if (entrance == PanelEntrance::None) return root;
    GameObject* panel = UiPath::find(*root, "Panel");
    // A missing panel does not fail the screen: UiPath has logged it, and the root is returned
    // without an effect.
    if (!panel) return root;
    if (entrance == PanelEntrance::Zoom) {
        panel->addComponent<UIZoomEffect>();
    } else {
        panel->addComponent<UISlideEffect>();
    }
    return root;
}

}  // namespace brv
