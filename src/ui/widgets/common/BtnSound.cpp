/*
 * Adds the click sound as a listener on the button of the same object; without a button nothing is
 * connected.
 */
#include "ui/widgets/common/BtnSound.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {

void BtnSound::awake() {
    if (auto* btn = gameObject().getComponent<UiButton>())
        btn->onClick.connect(this, [] { UiSound::click(); });
}

}  // namespace brv
