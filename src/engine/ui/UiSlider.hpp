#pragma once
// A horizontal slider with a value from 0 to 1.

#include "engine/core/Signal.hpp"
#include "engine/ui/UiPart.hpp"

namespace brv {

class UiSlider : public UiPart {
public:
    Signal<float> onValueChanged;

    float value() const { return static_cast<float>(getNumber("value")); }
    void setValue(float value) { element().set("value", static_cast<double>(value)); }

protected:
    void onUiEvent(std::string_view name, const UiValue& arg) override;
};

}  // namespace brv
