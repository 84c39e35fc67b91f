/*
 * Turns drags on a scroll view into eased moves that stop on a page. The start of a drag records
 * time, pointer and page; its end picks a page from these and passes it to moveToDex, which stores
 * a target content offset and raises _needDamp. While that flag is up, update moves the content a
 * share of the way each frame and lowers the flag on arrival. A new drag lowers it too, so the
 * easing does not pull against the pointer.
 */
#include "ui/widgets/list/ViewFlipper.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

namespace {

constexpr float kSlideSoundDelay = 0.1f;
constexpr float kSlideSoundPitch = 5.0f;

glm::vec4 windowRect(const GameObject& o) {
    auto* element = o.getComponent<UiElement>();
    return element ? element->item().windowRect() : glm::vec4(0.0f);
}

glm::vec4 rect(const GameObject& o) {
    auto* element = o.getComponent<UiElement>();
    return element ? element->item().rect() : glm::vec4(0.0f);
}

}  // namespace

void ViewFlipper::awake() {
    _scrollRect = gameObject().getComponent<UiScrollView>();
    if (!center) center = gameObject().find("center");
    if (!_scrollRect) return;
    _scrollRect->onDragStarted.connect(this, [this] { onBeginDrag(); });
    _scrollRect->onDragEnded.connect(this, [this] { onEndDrag(); });
}

SimpleVList* ViewFlipper::list() const {
    return _scrollRect ? _scrollRect->gameObject().getComponentInChildren<SimpleVList>() : nullptr;
}

void ViewFlipper::onBeginDrag() {
    _needDamp = false;
    _startTime = engine().clock().unscaledTime;
    _startPos = engine().input().pointerPosition();
    SimpleVList* rows = list();
    // nearestPage uses the list unchecked, so it is called only once a list with rows is known to
    // exist.
    _startPage = rows && rows->getRenderNum() > 0 ? nearestPage() : 0;
}

// Horizontal centre of a page (its "center" child, else the row itself) in view points.
float ViewFlipper::centreInView(const GameObject& row) const {
    const GameObject* mark = row.find("center");
    if (!mark) mark = &row;
    glm::vec4 r = rect(row);
    glm::vec4 m = windowRect(*mark);
    // The mark's place in the content is the row's x plus the mark's distance from the row's left
    // edge and half its width. A row at 300 with a mark 40 further in and 20 wide gives 350; at a
    // content offset of 100 that is 250 in the view.
    float inContent = r.x + (m.x - windowRect(row).x) + m.z * 0.5f;
    return inContent - _scrollRect->contentOffset().x;
}

int ViewFlipper::nearestPage() const {
    float mid = rect(gameObject()).z * 0.5f;
    if (center)
        mid = windowRect(*center).x - windowRect(gameObject()).x + windowRect(*center).z * 0.5f;
    SimpleVList* rows = list();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int page = 0; page < rows->getRenderNum(); ++page) {
        GameObject* row = rows->getRender(page);
        float distance = std::abs(centreInView(*row) - mid);
        // The strict comparison keeps the earlier page when two are equally near.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = page;
        }
    }
    return best;
}

void ViewFlipper::onEndDrag() {
    SimpleVList* rows = list();
    if (!rows || rows->getRenderNum() == 0) return;
    int page = nearestPage();
    float moved = engine().input().pointerPosition().x - _startPos.x;
    bool quick = engine().clock().unscaledTime - _startTime < kSwipeTime;
    // A quick swipe turns one page from where the drag began; a flick that already carried the
    // content past the middle of the next page is not pushed one page further.
    if (quick && moved < -kSwipeDistance) {
        // From page 2, a quick swipe of -30 pixels gives at least page 3, but stays at 4 if that
        // is already nearest. The result may lie past either end; moveToDex clamps it.
        page = std::max(page, _startPage + 1);
    } else if (quick && moved > kSwipeDistance) {
        page = std::min(page, _startPage - 1);
    }
    moveToDex(page, false);
}

void ViewFlipper::moveToDex(int dex, bool directReach) {
    UiSound::play("slide", kSlideSoundDelay, 1.0f, kSlideSoundPitch);
    SimpleVList* rows = list();
    int n = rows ? rows->getRenderNum() : 0;
    if (n == 0 || !_scrollRect) return;
    dex = std::clamp(dex, 0, n - 1);
    float target = 0.0f;
    if (n > 1) {
        float viewWidth = rect(gameObject()).z;
        float rowWidth = rows->getRenderSize().x;
        // Centres the row in the view: with a view 400 wide and rows 300 wide, the page at x 300
        // gets offset 300 - 50 = 250, leaving 50 on both sides. A single page stays at offset 0.
        target = rows->getRenderPos(dex).x - (viewWidth - rowWidth) * 0.5f;
    }
    _scrollRect->element().invoke("cancelFlick");
    _targetPos = {target, _scrollRect->contentOffset().y};
    _needDamp = true;
    // Changes as soon as the target is chosen, so it names the new page while the content is still
    // moving.
    _currentRenderDex = dex;
    if (!directReach) return;
    // Page 2 of 5 lies at 2 / 4 = 0.5; the test for a single page avoids dividing by zero.
    float normalized = n > 1 ? static_cast<float>(dex) / static_cast<float>(n - 1) : 0.0f;
    _scrollRect->setNormalizedPosition({normalized, _scrollRect->normalizedPosition().y});
    _needDamp = false;
    _scrollRect->element().invoke("cancelFlick");
}

void ViewFlipper::update() {
    if (!_needDamp || !_scrollRect) return;
    float dt = engine().clock().unscaledDeltaTime;
    // At 0.016 s a frame covers 0.16 of the remaining distance. The cap of 1 makes a frame of 0.1
    // s or longer land on the target instead of overshooting it.
    float share = dt < 0.0f ? 0.0f : std::min(kDamping * dt, 1.0f);
    glm::vec2 now = _scrollRect->contentOffset();
    glm::vec2 next = now + (_targetPos - now) * share;
    // Each step covers only a share of what is left, so without this snap the easing would linger
    // just short of the page.
    if (std::abs(_targetPos.x - next.x) <= kSnapDistance) {
        next = _targetPos;
        _needDamp = false;
    }
    _scrollRect->setContentOffset(next);
}

}  // namespace brv
