#include "kick/referee/OffsideHint.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

OffsideHint* OffsideHint::create() {
    GameObject* root = UiElement::instantiate(kTemplate);
    return root ? root->addComponent<OffsideHint>() : nullptr;
}

void OffsideHint::start() { engine().destroy(&gameObject(), kShown); }

}  // namespace brv
