/*
 * Reads and writes the element's "checked" property directly and passes its "toggled" event on as
 * a typed signal.
 */
#pragma once
// An on/off switch.

#include "engine/core/Signal.hpp"
#include "engine/ui/UiPart.hpp"

namespace brv {

class UiToggle : public UiPart {
public:
    Signal<bool> onToggled;

    bool isOn() const { return getBool("checked"); }
    void setOn(bool on) { element().set("checked", on); }

protected:
    void onUiEvent(std::string_view name, const UiValue& arg) override;
};

}  // namespace brv
