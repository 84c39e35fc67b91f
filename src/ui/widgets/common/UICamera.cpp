/*
 * Registers the first UI camera in a shared slot and answers whether the pointer is over the UI,
 * which needs the engine but no camera.
 */
#include "ui/widgets/common/UICamera.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

namespace {
InstanceSlot<UICamera> g_instance("UICamera");
}  // namespace

UICamera* UICamera::Instance() { return g_instance.get(); }

bool UICamera::isHitUI() {
    Engine* engine = Engine::currentOrNull();
    // Without a current engine the answer is false.
    return engine && engine->input().pointerOverUi();
}

void UICamera::awake() {
    g_instance.claim(*this);  // the first camera stays the UI's
}

void UICamera::onDestroy() { g_instance.clearIf(this); }

}  // namespace brv
