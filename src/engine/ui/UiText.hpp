#pragma once
// A plain or rich text label. Rich text takes <color=#RRGGBBAA>...</color> tags.

#include <string>

#include "engine/ui/UiPart.hpp"

namespace brv {

class UiText : public UiPart {
public:
    std::string text() const { return getString("text"); }
    void setText(const std::string& text) { element().set("text", text); }
    void setColor(glm::vec4 rgba) { element().set("color", rgba); }
    float fontSize() const { return static_cast<float>(getNumber("fontSize")); }
    void setFontSize(float points) { element().set("fontSize", static_cast<double>(points)); }
    bool rich() const { return element().hasKind(UiKind::RichText); }
};

}  // namespace brv
