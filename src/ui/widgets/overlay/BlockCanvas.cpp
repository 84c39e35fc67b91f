/*
 * Keeps one blocker object alive across scene loads and blocks input by toggling its viewBG child.
 * The slot's first claimant wins in awake; a component that fails to claim it skips its setup and
 * destroys its object in start. Both show and hide kill the pending delayed call first, so an
 * earlier, shorter block cannot lift a later one.
 */
#include "ui/widgets/overlay/BlockCanvas.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

namespace {
InstanceSlot<BlockCanvas> g_instance("BlockCanvas");
}  // namespace

BlockCanvas* BlockCanvas::instance() { return g_instance.get(); }

BlockCanvas* BlockCanvas::create() {
    // Checked before instantiating, so a repeated call returns the running blocker and builds no
    // second template.
    if (g_instance) return g_instance.get();
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    root->getComponent<UiElement>()->setZ(kTopZ);
    return root->addComponent<BlockCanvas>();
}

void BlockCanvas::awake() {
    _duplicate = !g_instance.claimOrDestroy(*this);
    if (_duplicate) return;
    gameObject().dontDestroyOnLoad();
    if (GameObject* bg = viewBG()) bg->setActive(false);
}

void BlockCanvas::start() {
    if (_duplicate) engine().destroy(&gameObject());
}

void BlockCanvas::onDestroy() { g_instance.clearIf(this); }

GameObject* BlockCanvas::viewBG() const { return UiPath::find(gameObject(), "viewBG"); }

void BlockCanvas::show(float time) {
    _holdBackKey = false;
    _pendingHide.kill();
    if (time <= 0.0f) time = kDefaultTime;
    _pendingHide = delayedCall(this, time, [this] { hide(); });
    _pendingHide.unscaled();
    if (GameObject* bg = viewBG()) bg->setActive(true);
}

void BlockCanvas::showHoldingBackKey(float time) {
    show(time);
    // Set after show, which clears the flag; the other order would lose it.
    _holdBackKey = true;
}

void BlockCanvas::hide() {
    _holdBackKey = false;
    _pendingHide.kill();
    if (GameObject* bg = viewBG()) bg->setActive(false);
}

bool BlockCanvas::blocking() const {
    GameObject* bg = gameObject().find("viewBG");
    return bg && bg->activeSelf();
}

bool BlockCanvas::holdsBackKey() {
    const BlockCanvas* block = instance();
    // The flag counts only while the blocker is really up.
    return block && block->_holdBackKey && block->blocking();
}

}  // namespace brv
