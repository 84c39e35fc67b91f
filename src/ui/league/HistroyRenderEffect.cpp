#include "ui/league/HistroyRenderEffect.hpp"

#include "engine/routine/Routine.hpp"

namespace brv {

void HistroyRenderEffect::start() {
    _pendingShow = startRoutine([](HistroyRenderEffect* self) -> Routine {
        co_await seconds(kShowDelay);
        self->_pendingShow = -1;
        self->show();
    }(this));
}

void HistroyRenderEffect::onShown() {
    // The page lays its content out by its own layout all along, so once in place there is
    // nothing left to release.
    if (_hide) return;
    FBSocreRenderEffect::onShown();
    _shown = true;
}

void HistroyRenderEffect::hide() {
    if (_pendingShow >= 0) stopRoutine(_pendingShow);
    _pendingShow = -1;
    _hide = true;
    if (_shown) FBSocreRenderEffect::hide();
}

}  // namespace brv
