/*
 * Keeps a pool of UI elements, one slot for each label index, and reuses them from pass to pass.
 * Draw asks label() for each slot, which builds the element on first use, then writes position,
 * style and text into it. Clear destroys the elements and also runs from the destructor.
 */
#include "framework/ui/diagnostics/OverlayLabels.hpp"

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

OverlayLabels::~OverlayLabels() { Clear(); }

void OverlayLabels::Draw(const std::vector<OverlayLabel>& labels) {
    for (size_t i = 0; i < labels.size(); ++i) {
        UiElement* element = label(i);
        if (!element) return;
        const OverlayLabel& l = labels[i];
        element->gameObject().setActive(true);
        element->set("x", static_cast<double>(l.rect.x));
        element->set("y", static_cast<double>(l.rect.y));
        element->set("width", static_cast<double>(l.rect.z));
        element->set("height", static_cast<double>(l.rect.w));
        element->set("color", l.style.normalTextColor);
        element->set("upperLeft", l.style.alignment == OverlayAlign::UpperLeft);
        element->set("text", l.text);
    }
    // With three slots and one label given, slots 1 and 2 are hidden but kept for a later pass.
    for (size_t i = labels.size(); i < _labels.size(); ++i)
        if (UiElement* element = _labels[i].get()) element->gameObject().setActive(false);
}

UiElement* OverlayLabels::label(size_t index) {
    // A slot whose element has been destroyed reads null and is filled again in place, so later
    // indexes keep their slots.
    if (index < _labels.size() && _labels[index]) return _labels[index].get();
    if (_missing) return nullptr;
    Engine& engine = Engine::current();
    if (!engine.ui().hasTemplate(kTemplate)) {
        _missing = true;
        log::error("No UI template found at {}: the overlay draws nothing", kTemplate);
        return nullptr;
    }
    GameObject* object = UiElement::instantiate(kTemplate);
    if (!object) return nullptr;
    object->dontDestroyOnLoad();
    auto* element = object->getComponent<UiElement>();
    if (index < _labels.size())
        _labels[index] = element;
    else
        _labels.emplace_back(element);
    return element;
}

void OverlayLabels::Clear() {
    // The destructor may run when no engine is left; then only the handles are dropped.
    Engine* engine = Engine::currentOrNull();
    if (engine && engine->quitting()) engine = nullptr;  // the labels go with the engine
    for (auto& l : _labels)
        if (UiElement* element = l.get(); element && engine)
            engine->destroy(&element->gameObject());
    _labels.clear();
}

}  // namespace brv
