#pragma once
// A page of a horizontal pager that is as wide as the canvas but for a margin: it has no data
// to draw, only its width to take when it starts.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class HistoryPageRender : public ARender {
public:
    static constexpr float kPageMargin = 50.0f;  // points of the canvas left beside the page

    // Gives the row's element the canvas width less margin (points).
    static void fitToCanvas(ARender& row, float margin);

protected:
    void start() override;
};

}  // namespace brv
