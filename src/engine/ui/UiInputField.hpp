/*
 * Turns the element's "textEdited" and "editingFinished" events into two typed signals, while the
 * accessors go straight to the element's properties, so the class keeps no copy of the text.
 */
#pragma once
// An editable single-line text field.

#include <string>

#include "engine/core/Signal.hpp"
#include "engine/ui/UiPart.hpp"

namespace brv {

class UiInputField : public UiPart {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    std::string text() const { return getString("text"); }
    void setText(const std::string& text) { element().set("text", text); }
    void setPlaceholder(const std::string& text) { element().set("placeholder", text); }
    void setMaxLength(int characters) { element().set("maxLength", characters); }

protected:
    void onUiEvent(std::string_view name, const UiValue& arg) override;
};

}  // namespace brv
