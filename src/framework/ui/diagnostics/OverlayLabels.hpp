#pragma once
// Text labels drawn afresh at every overlay pass, each from the UI template
// "ui/framework/OverlayLabel": a pass shows the labels it is given and hides the rest.

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Lifetime.hpp"
#include "framework/ui/diagnostics/OverlayTextStyle.hpp"

namespace brv {

class UiElement;

struct OverlayLabel {
    glm::vec4 rect;  // x, y, width, height in layout points from the top-left corner
    std::string text;
    OverlayTextStyle style;
};

class OverlayLabels {
public:
    static constexpr const char* kTemplate = "ui/framework/OverlayLabel";

    OverlayLabels() = default;
    OverlayLabels(const OverlayLabels&) = delete;
    OverlayLabels& operator=(const OverlayLabels&) = delete;
    ~OverlayLabels();

    void Draw(const std::vector<OverlayLabel>& labels);
    // Removes every label.
    void Clear();

private:
    UiElement* label(size_t index);

    std::vector<Handle<UiElement>> _labels;
    bool _missing = false;  // the template is missing: said once, then nothing is drawn
};

}  // namespace brv
