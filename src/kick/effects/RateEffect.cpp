/*
 * Maps a rating name to a fixed look and spawns an object that shows it through a UI template for
 * a limited time. show() makes the object, fills in its look and birth time, builds the UI and
 * books the destruction in the same call, so a caller need not clean up. From then on update()
 * passes the template its age as "t".
 */
#include "kick/effects/RateEffect.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/NullUi.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

const RateEffect::Look* RateEffect::lookOf(std::string_view name) {
    for (const Look& look : kLooks)
        if (look.name == name) return &look;
    return nullptr;
}

GameObject* RateEffect::show(std::string_view name) {
    const Look* look = lookOf(name);
    if (!look) {
        log::error("no rating effect named {}", name);
        return nullptr;
    }
    Engine& engine = Engine::current();
    GameObject* object = GameObject::create(std::string(name));
    object->transform().setPosition(glm::vec3(0.0f));
    auto* effect = object->addComponent<RateEffect>();
    // The component is made with default values, so the look and the birth time are filled in
    // here; build() reads _look and has to come after.
    effect->_look = look;
    effect->_bornAt = engine.clock().time;
    effect->build();
    engine.destroy(object, kLifeSeconds);
    return object;
}

float RateEffect::age() const { return float(engine().clock().time - _bornAt); }

void RateEffect::build() {
    // Leaving early keeps _ui empty, which update() tests, so the object still lives out its time.
    if (dynamic_cast<NullUiBackend*>(&engine().ui())) return;
    GameObject* ui = UiElement::instantiate(kTemplate, &gameObject());
    if (!ui) return;
    auto* e = ui->getComponent<UiElement>();
    e->set("text", LM::getText(_look->textKey));
    e->set("tint", _look->color);
    e->set("tier", _look->tier);
    e->set("t", 0.0);
    _ui = ui;
}

void RateEffect::update() {
    if (GameObject* ui = _ui.get()) ui->getComponent<UiElement>()->set("t", double(age()));
}

}  // namespace brv
