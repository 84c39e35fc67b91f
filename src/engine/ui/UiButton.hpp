#pragma once
// A pressable element. A button that is not interactable shows its disabled look and sends no
// clicks.

#include "engine/core/Signal.hpp"
#include "engine/ui/UiPart.hpp"

namespace brv {

class UiButton : public UiPart {
public:
    Signal<> onClick;
    Signal<> onPress;
    Signal<> onRelease;

    bool interactable() const { return getBool("interactable", true); }
    void setInteractable(bool on) { element().set("interactable", on); }
    // Raises a click as if the player had tapped (used by keys and automatic play).
    void click();

protected:
    void onUiEvent(std::string_view name, const UiValue& arg) override;
};

}  // namespace brv
