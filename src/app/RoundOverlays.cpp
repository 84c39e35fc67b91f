/*
 * Opens and closes the round overlays, keeping a handle to the progress panel so that repeated
 * progress messages change one panel's text instead of stacking new panels.
 */
#include "app/RoundOverlays.hpp"

#include "engine/core/Engine.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {

void RoundOverlays::openLoading() { AsynLoadingView::create(); }

void RoundOverlays::closeLoading() { AsynLoadingView::close(); }

void RoundOverlays::showProgress(const std::string& text) {
    if (StageLoading* shown = progress_.get()) {
        shown->updateMsg(text);
        return;
    }
    progress_ = Handle<StageLoading>(StageLoading::create(text));
}

void RoundOverlays::hideProgress() {
    StageLoading* shown = progress_.get();
    // The member is emptied before the panel is destroyed; without a live panel nothing is
    // destroyed.
    progress_.reset();
    if (shown) Engine::current().destroy(&shown->gameObject());
}

}  // namespace brv
