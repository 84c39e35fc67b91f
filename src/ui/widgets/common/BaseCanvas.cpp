/*
 * Plays the slide sound at start, so clearing playSound before then keeps it silent.
 */
#include "ui/widgets/common/BaseCanvas.hpp"

#include "ui/widgets/UiSound.hpp"

namespace brv {

void BaseCanvas::start() {
    if (playSound) UiSound::play("slide");
}

}  // namespace brv
