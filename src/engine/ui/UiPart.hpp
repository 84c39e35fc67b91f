#pragma once
// Base of the components that give one kind of UI element its typed face (text, image, button,
// ...). It reaches the element on the same object and receives the element's events.

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

class UiPart : public Component {
public:
    UiElement& element() const {
        if (!element_) element_ = gameObject().getComponent<UiElement>();
        return *element_;
    }

protected:
    void awake() override {
        element().event.connect(
            this, [this](std::string_view name, const UiValue& arg) { onUiEvent(name, arg); });
    }
    virtual void onUiEvent(std::string_view /*name*/, const UiValue& /*arg*/) {}

    std::string getString(std::string_view property) const;
    double getNumber(std::string_view property, double fallback = 0.0) const;
    bool getBool(std::string_view property, bool fallback = false) const;

private:
    mutable UiElement* element_ = nullptr;
};

}  // namespace brv
