#include "kick/referee/OffsideHint.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiText.hpp"

namespace brv {

OffsideHint* OffsideHint::create() {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    // The kick scene's overlays fill their own labels from the language table.
    if (auto* text = root->getComponentInChildren<UiText>()) text->setText(LM::getText(kTextKey));
    return root->addComponent<OffsideHint>();
}

void OffsideHint::start() { engine().destroy(&gameObject(), kShown); }

}  // namespace brv
