#pragma once
// A horizontal slider with a value from 0 to its maximum (1 unless the template or the code
// sets another); a template may make it move in whole steps.

#include "engine/core/Signal.hpp"
#include "engine/ui/UiPart.hpp"

namespace brv {

class UiSlider : public UiPart {
public:
    Signal<float> onValueChanged;

    float value() const { return static_cast<float>(getNumber("value")); }
    void setValue(float value) { element().set("value", static_cast<double>(value)); }
    float maxValue() const { return static_cast<float>(getNumber("maxValue", 1.0)); }
    void setMaxValue(float max) { element().set("maxValue", static_cast<double>(max)); }

protected:
    void onUiEvent(std::string_view name, const UiValue& arg) override;
};

}  // namespace brv
