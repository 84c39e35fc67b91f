/*
 * Keeps one background object across scene changes and shows or hides it by the name of the loaded
 * scene. create returns the live copy or builds one; awake claims the shared slot, and a copy that
 * loses the claim is destroyed in start.
 */
#include "ui/widgets/common/UIBg.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

namespace {
InstanceSlot<UIBg> g_instance("UIBg");
constexpr double kBottomZ = -1000.0;  // below every screen
}  // namespace

UIBg* UIBg::instance() { return g_instance.get(); }

UIBg* UIBg::create() {
    if (g_instance) return g_instance.get();
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    if (auto* element = root->getComponent<UiElement>()) element->setZ(kBottomZ);
    return root->addComponent<UIBg>();
}

void UIBg::awake() {
    _duplicate = !g_instance.claim(*this);
    // A losing copy stops here, so it is neither kept across loads nor told of them.
    if (_duplicate) return;
    if (!bg) bg = gameObject().find("bg");
    gameObject().dontDestroyOnLoad();
    engine().sceneLoaded.connect(this, [this](const std::string& scene) { onSceneLoaded(scene); });
}

void UIBg::start() {
    if (_duplicate) engine().destroy(&gameObject());
}

// When a duplicate goes, the slot still holds the first copy and is left alone.
void UIBg::onDestroy() { g_instance.clearIf(this); }

void UIBg::setShown(bool on) {
    if (bg) bg->setActive(on);
    if (cam) cam->setActive(on);
}

void UIBg::onSceneLoaded(const std::string& scene) { setShown(scene != kKickScene); }

}  // namespace brv
