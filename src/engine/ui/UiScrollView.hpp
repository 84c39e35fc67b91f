#pragma once
// A clipped, draggable view over content larger than itself. Normalised positions run from 0
// (start) to 1 (end); with a page size the view snaps to whole pages after a drag.

#include "engine/core/Signal.hpp"
#include "engine/ui/UiPart.hpp"

namespace brv {

class UiScrollView : public UiPart {
public:
    Signal<> onDragStarted;
    Signal<> onDragEnded;
    Signal<> onScrolled;

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    glm::vec2 contentOffset() const;
    void setContentOffset(glm::vec2 points);
    glm::vec2 contentSize() const;
    bool dragging() const { return getBool("dragging"); }
    // Per-axis locks.
    void setAxes(bool horizontal, bool vertical);
    void setPageSize(float points) { element().set("pageSize", static_cast<double>(points)); }

protected:
    void onUiEvent(std::string_view name, const UiValue& arg) override;
};

}  // namespace brv
