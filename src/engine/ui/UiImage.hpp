#pragma once
// A picture by resource path ("icons/coin"), with tint, fill amount and a greyed look.

#include <string>

#include "engine/ui/UiPart.hpp"

namespace brv {

class UiImage : public UiPart {
public:
    std::string source() const { return getString("source"); }
    void setSource(const std::string& path) { element().set("source", path); }
    void setColor(glm::vec4 rgba) { element().set("color", rgba); }
    // Share of the picture drawn, 0..1 (radial or horizontal, as the template sets it up).
    float fillAmount() const { return static_cast<float>(getNumber("fillAmount", 1.0)); }
    void setFillAmount(float amount) { element().set("fillAmount", static_cast<double>(amount)); }
    void setGrey(bool grey) { element().set("grey", grey); }
};

}  // namespace brv
