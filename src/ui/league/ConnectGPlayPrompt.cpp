#include "ui/league/ConnectGPlayPrompt.hpp"

#include "ui/widgets/UiPath.hpp"

namespace brv {

void ConnectGPlayPrompt::showPlatform(const GameObject& prompt) {
    // The Android picture: the local services of a desktop use it too.
    UiPath::show(prompt, "Panel/platform/googlePlayIcon", true);
    UiPath::show(prompt, "Panel/platform/gameCenterIcon", false);
}

}  // namespace brv
