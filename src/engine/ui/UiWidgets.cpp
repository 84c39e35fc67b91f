/*
 * Translates the string-named events of UI elements into the typed signals of the widget classes.
 * UiPart's subscription delivers each event to onUiEvent, which matches the name, unpacks the
 * argument where the signal carries one, and emits; other names are ignored. The scroll view also
 * maps its vectors onto pairs of numeric properties.
 */
#include "engine/ui/UiWidgets.hpp"

namespace brv {

namespace {

// T is taken from the fallback, so 0.0 asks for a double and false for a bool; a value of another
// type gives the fallback.
template <class T>
T valueOr(const UiValue& v, T fallback) {
    if (auto* t = std::get_if<T>(&v)) return *t;
    return fallback;
}

}  // namespace

void UiButton::click() {
    // Element clicks and direct calls both pass this check, so a button that is not interactable
    // or not active emits nothing. The press and release signals do not go through it.
    if (!interactable() || !isActiveAndEnabled()) return;
    onClick.emit();
}

void UiButton::onUiEvent(std::string_view name, const UiValue&) {
    if (name == "clicked") {
        click();
    } else if (name == "pressed") {
        onPress.emit();
    } else if (name == "released") {
        onRelease.emit();
    }
}

void UiSlider::onUiEvent(std::string_view name, const UiValue& arg) {
    if (name == "valueChanged") onValueChanged.emit(static_cast<float>(valueOr(arg, 0.0)));
}

void UiToggle::onUiEvent(std::string_view name, const UiValue& arg) {
    if (name == "toggled") onToggled.emit(valueOr(arg, false));
}

void UiInputField::onUiEvent(std::string_view name, const UiValue& arg) {
    std::string text = valueOr(arg, std::string());
    if (name == "textEdited") {
        onValueChanged.emit(text);
    } else if (name == "editingFinished") {
        onEndEdit.emit(text);
    }
}

glm::vec2 UiScrollView::normalizedPosition() const {
    return {static_cast<float>(getNumber("normalizedX")),
            static_cast<float>(getNumber("normalizedY"))};
}

void UiScrollView::setNormalizedPosition(glm::vec2 position) {
    element().set("normalizedX", static_cast<double>(position.x));
    element().set("normalizedY", static_cast<double>(position.y));
}

glm::vec2 UiScrollView::contentOffset() const {
    return {static_cast<float>(getNumber("contentX")), static_cast<float>(getNumber("contentY"))};
}

void UiScrollView::setContentOffset(glm::vec2 points) {
    element().set("contentX", static_cast<double>(points.x));
    element().set("contentY", static_cast<double>(points.y));
}

glm::vec2 UiScrollView::contentSize() const {
    return {static_cast<float>(getNumber("contentWidth")),
            static_cast<float>(getNumber("contentHeight"))};
}

void UiScrollView::setAxes(bool horizontal, bool vertical) {
    element().set("horizontal", horizontal);
    element().set("vertical", vertical);
}

void UiScrollView::onUiEvent(std::string_view name, const UiValue&) {
    if (name == "dragStarted") {
        onDragStarted.emit();
    } else if (name == "dragEnded") {
        onDragEnded.emit();
    } else if (name == "scrolled") {
        onScrolled.emit();
    }
}

}  // namespace brv
