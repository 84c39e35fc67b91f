#include "engine/render/RenderBackend.hpp"

namespace brv {

void RenderBackend::endFrame() {
    // Most frames draw no debug lines at all; the renderer only hears of a change.
    if (frameLines_.empty() && !linesShown_) return;
    showLines(frameLines_);
    linesShown_ = !frameLines_.empty();
    frameLines_.clear();
}

}  // namespace brv
