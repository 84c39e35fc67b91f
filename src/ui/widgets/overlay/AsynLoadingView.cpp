/*
 * Shows one registered loading overlay and delays its exit. Closing only sets needDestroy and
 * frees the slot; update later starts the fade and slide once the minimum time has passed.
 */
#include "ui/widgets/overlay/AsynLoadingView.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {

namespace {
InstanceSlot<AsynLoadingView> g_instance("AsynLoadingView");
}  // namespace

AsynLoadingView* AsynLoadingView::instance() { return g_instance.get(); }

bool AsynLoadingView::covering(Engine& engine) {
    // Searches the live objects instead of the slot, because a closed overlay has left the slot
    // but may still be on screen.
    for (const AsynLoadingView* view : engine.findObjectsOfType<AsynLoadingView>())
        if (!view->hiding()) return true;
    return false;
}

AsynLoadingView* AsynLoadingView::create() {
    if (g_instance) return nullptr;
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    root->getComponent<UiElement>()->setZ(StageLoading::kTopZ);
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UISlideEffect>();
    return root->addComponent<AsynLoadingView>();
}

void AsynLoadingView::close() {
    if (!g_instance) return;
    g_instance.get()->needDestroy = true;
    g_instance.reset();
}

void AsynLoadingView::awake() {
    g_instance.set(this);
    _startTime = engine().clock().time;
}

void AsynLoadingView::update() {
    // An overlay closed 0.4 s after it appeared starts to leave at 1 s; _hiding makes that start
    // happen once.
    if (_hiding || !needDestroy || engine().clock().time - _startTime < kMinShown) return;
    _hiding = true;
    if (auto* root = gameObject().getComponent<UiElement>())
        UiTweens::fade(*this, *root, 0.0f, kFadeOut);
    if (auto* slide = gameObject().getComponentInChildren<UISlideEffect>()) {
        slide->hide(true);
    } else {
        engine().destroy(&gameObject());
    }
}

// A newer overlay may hold the slot by now, so only this one's own entry may be cleared.
void AsynLoadingView::onDestroy() { g_instance.clearIf(this); }

}  // namespace brv
