/*
 * Walks a new template's objects and gives each one that names a text key a TText, which on awake
 * writes the text and line height into the label beside it.
 */
#include "ui/widgets/TText.hpp"

#include "data/text/LM.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "framework/ui/TextLabel3D.hpp"

namespace brv {
namespace {
constexpr const char* kKeyProperty = "textKey";
constexpr const char* kLineHeightProperty = "lineHeight";

int bindBelow(GameObject& object) {
    int bound = 0;
    UiElement* element = object.getComponent<UiElement>();
    // An object that already has a TText is skipped, so a second pass over the same tree neither
    // adds nor counts it again.
    if (element && element->item().hasProperty(kKeyProperty) && !object.getComponent<TText>()) {
        UiValue value = element->get(kKeyProperty);
        const std::string* key = std::get_if<std::string>(&value);
        // A key that is empty or not a string adds nothing, but the children are still visited.
        if (key && !key->empty()) {
            object.addComponent<TText>(*key);
            ++bound;
        }
    }
    for (size_t i = 0; i < object.childCount(); ++i) bound += bindBelow(*object.child(i));
    return bound;
}
}  // namespace

int TText::bindAll(GameObject& root) { return bindBelow(root); }

void TText::awake() {
    refresh();
    setFont();
}

void TText::refresh() {
    if (key.empty()) return;
    if (auto* label = gameObject().getComponent<UiText>()) {
        label->setText(LM::getText(key));
        return;
    }
    if (auto* label3d = gameObject().getComponent<TextLabel3D>())
        label3d->setText(LM::getText(key));
}

void TText::setFont() {
    auto* label = gameObject().getComponent<UiText>();
    // Rich labels and elements without the property keep their own line height.
    if (!label || label->rich() || !label->element().item().hasProperty(kLineHeightProperty))
        return;
    label->element().set(kLineHeightProperty, static_cast<double>(lineSpace));
}

}  // namespace brv
