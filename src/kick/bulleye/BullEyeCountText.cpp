#include "kick/bulleye/BullEyeCountText.hpp"

#include "engine/core/Engine.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/ui/NullUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/setup/InitScene.hpp"

namespace brv {

namespace {
// The kick camera that shows the scene, or the main camera outside a set-up scene.
Camera* liveCamera() {
    if (InitScene::instance)
        if (ACam* cam = InitScene::instance->enableCam())
            if (Camera* c = cam->camera()) return c;
    return Camera::main();
}
}  // namespace

GameObject* BullEyeCountText::show(glm::vec3 at, const std::string& text) {
    Engine& engine = Engine::current();
    GameObject* object = GameObject::create(kName);
    object->transform().setPosition(at);
    auto* count = object->addComponent<BullEyeCountText>();
    count->_text = text;
    count->_bornAt = engine.clock().time;
    if (!dynamic_cast<NullUiBackend*>(&engine.ui()))
        if (GameObject* ui = UiElement::instantiate(kTemplate, object)) {
            ui->getComponent<UiElement>()->set("text", text);
            count->_ui = ui;
            count->place();
        }
    engine.destroy(object, kLifeSeconds);
    return object;
}

void BullEyeCountText::update() { place(); }

void BullEyeCountText::place() {
    GameObject* ui = _ui.get();
    const Camera* cam = liveCamera();
    if (!ui || !cam) return;
    // The spot as a share of the view, y up; the template turns it into its own points.
    const glm::vec3 v = cam->worldToViewportPoint(gameObject().transform().position());
    auto* e = ui->getComponent<UiElement>();
    e->set("spot", glm::vec2(v.x, v.y));
    e->set("t", double(engine().clock().time - _bornAt));
}

}  // namespace brv
