/*
 * Sets a row's width to the canvas width less a margin, once at start: a canvas 1920 points wide
 * gives a page of 1870.
 */
#include "ui/league/HistoryPageRender.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiBackend.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

void HistoryPageRender::fitToCanvas(ARender& row, float margin) {
    if (auto* element = row.gameObject().getComponent<UiElement>())
        element->set("width", static_cast<double>(row.engine().ui().layoutSize().x - margin));
}

void HistoryPageRender::start() { fitToCanvas(*this, kPageMargin); }

}  // namespace brv
