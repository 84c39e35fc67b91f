/*
 * Builds the overlay from its template and registers it in awake as the current instance. The
 * message is stored by create and written to the label in start, while updateMsg writes it
 * directly.
 */
#include "ui/widgets/overlay/StageLoading.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"

namespace brv {

namespace {
InstanceSlot<StageLoading> g_instance("StageLoading");
}  // namespace

StageLoading* StageLoading::instance() { return g_instance.get(); }

StageLoading* StageLoading::create(const std::string& msg) {
    // The template's own text shows until a message is given.
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    root->getComponent<UiElement>()->setZ(kTopZ);
    auto* loading = root->addComponent<StageLoading>();
    loading->msg = msg;
    return loading;
}

void StageLoading::awake() {
    g_instance.set(this);
    txt = gameObject().getComponentInChildren<UiText>();
}

void StageLoading::start() {
    if (!msg.empty() && txt) txt->setText(msg);
}

void StageLoading::updateMsg(const std::string& text) {
    // Kept in msg too, so that a start running after this call writes the new text again and not
    // the one from create.
    msg = text;
    if (txt) txt->setText(text);
}

// Clears the slot only if it still holds this overlay, so a newer one stays registered.
void StageLoading::onDestroy() { g_instance.clearIf(this); }

}  // namespace brv
