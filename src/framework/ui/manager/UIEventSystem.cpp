/*
 * Blocks engine input and switches off UI layers together, remembering in _switched what each
 * layer was set to. SetInputEnabled starts and ends the block, update repeats the sweep while it
 * lasts, and onDestroy lifts a block still in force.
 */
#include "framework/ui/manager/UIEventSystem.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

UIEventSystem& UIEventSystem::Current() {
    Engine& engine = Engine::current();
    if (auto* found = engine.findObjectOfType<UIEventSystem>(true)) return *found;
    return *engine.createObject("EventSystem")->addComponent<UIEventSystem>();
}

void UIEventSystem::SetInputEnabled(bool on) {
    if (on == _inputEnabled) return;
    _inputEnabled = on;
    engine().input().setBlocked(!on);
    if (on)
        restoreLayers();
    else
        switchOffLayers();
}

void UIEventSystem::update() {
    if (!_inputEnabled) switchOffLayers();  // layers opened while input is off
}

void UIEventSystem::onDestroy() {
    // The block is set on the engine's input, not on this component, so it has to be lifted here.
    if (_inputEnabled || engine().quitting()) return;
    engine().input().setBlocked(false);
    restoreLayers();
}

void UIEventSystem::switchOffLayers() {
    for (auto& root : engine().roots()) switchOffUnder(*root);
}

// A layer is the outermost element on its branch; its switch covers all below it.
void UIEventSystem::switchOffUnder(GameObject& object) {
    if (auto* layer = object.getComponent<UiElement>()) {
        // A layer already listed is skipped: recording it again would store false as its setting
        // and leave it off after the restore.
        bool known = std::ranges::any_of(_switched, [&](auto& s) { return s.layer == layer; });
        if (!known) {
            _switched.push_back({layer, layer->interactable()});
            layer->setInteractable(false);
        }
        return;
    }
    for (size_t i = 0; i < object.childCount(); ++i) switchOffUnder(*object.child(i));
}

void UIEventSystem::restoreLayers() {
    // Layers destroyed in the meantime read null and are skipped.
    for (auto& s : _switched)
        if (UiElement* layer = s.layer.get()) layer->setInteractable(s.wasInteractable);
    _switched.clear();
}

}  // namespace brv
