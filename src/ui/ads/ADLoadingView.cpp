/*
 * Puts up the overlay through hooks on the rewarded video command and takes it down by the close
 * hook or the timer begun in start, whichever comes first. Both go through destroy, where
 * _destroyed makes the later call do nothing.
 */
#include "ui/ads/ADLoadingView.hpp"

#include "economy/ads/ShowAwardADCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

namespace {
Routine destroyLater(ADLoadingView& view) {
    co_await seconds(ADLoadingView::kLifetime);
    view.destroy();
}
}  // namespace

ADLoadingView* ADLoadingView::create() {
    if (instance()) return nullptr;
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    root->getComponent<UiElement>()->setZ(kZ);
    return root->addComponent<ADLoadingView>();
}

void ADLoadingView::attachToAdverts() {
    ShowAwardADCommand::openLoading = [] { create(); };
    ShowAwardADCommand::closeLoading = [] {
        if (ADLoadingView* overlay = instance()) overlay->destroy();
    };
}

void ADLoadingView::awake() { instance_.set(this); }

void ADLoadingView::start() { startRoutine(destroyLater(*this)); }

void ADLoadingView::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    engine().destroy(&gameObject());
}

void ADLoadingView::onDestroy() {
    // Set here too, for a removal that did not go through destroy.
    _destroyed = true;
    instance_.clearIf(this);
}

}  // namespace brv
