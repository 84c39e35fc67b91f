/*
 * Eases the view's vertical position from where it stands to the end of the content, after a short
 * wait, and leaves x as it finds it. The id in _scrollCor lets a new scroll stop the one under
 * way.
 */
#include "ui/widgets/list/ScrollListToBottom.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiScrollView.hpp"

namespace brv {

void ScrollListToBottom::start() {
    if (!scrollRect) scrollRect = gameObject().getComponentInChildren<UiScrollView>();
}

void ScrollListToBottom::scroll() {
    // Looked up here too, because scroll may be called before start has run.
    if (!scrollRect) scrollRect = gameObject().getComponentInChildren<UiScrollView>();
    if (_scrollCor) stopRoutine(_scrollCor);
    _scrollCor = startRoutine(scrollRoutine());
}

Routine ScrollListToBottom::scrollRoutine() {
    co_await seconds(kWait);
    if (!scrollRect) co_return;
    const double begin = engine().clock().time;
    // Normalised positions run from 0 at the start of the content to 1 at its end.
    const float p0 = scrollRect->normalizedPosition().y;
    while (true) {
        co_await nextFrame();
        // Checked again after every wait, since the view may have gone in between.
        if (!scrollRect) co_return;
        float t = static_cast<float>((engine().clock().time - begin) / kDuration);
        glm::vec2 pos = scrollRect->normalizedPosition();
        if (t >= 1.0f) {
            scrollRect->setNormalizedPosition({pos.x, 1.0f});
            _scrollCor = 0;
            co_return;
        }
        t = std::clamp(t, 0.0f, 1.0f);
        // Smoothstep, slow at both ends: with p0 at 0.2 and t at 0.25, s is 0.15625 and the
        // position 0.325.
        float s = 3 * t * t - 2 * t * t * t;
        scrollRect->setNormalizedPosition({pos.x, p0 + (1.0f - p0) * s});
    }
}

}  // namespace brv
