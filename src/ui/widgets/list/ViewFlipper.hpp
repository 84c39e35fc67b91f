#pragma once
// A pager over a horizontal list: on the scroll view whose content carries a SimpleVList, one row
// per page. After a drag it eases the content onto the page nearest the view's centre, or onto
// the next or previous page after a quick swipe. It runs on real time, so it pages while the game
// clock stands still.

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;
class SimpleVList;
class UiScrollView;

class ViewFlipper : public Component {
public:
    static constexpr float kSwipeDistance = 20.0f;  // pointer pixels
    static constexpr float kSwipeTime = 0.35f;      // real seconds
    static constexpr float kDamping = 10.0f;        // share of the distance left, per second
    static constexpr float kSnapDistance = 1.0f;    // points

    // Marks the centre of the view; the child named "center" when left empty.
    Handle<GameObject> center;

    int currentRenderDex() const { return _currentRenderDex; }
    // Jumps to the page at once.
    void setCurrentRenderDex(int dex) { moveToDex(dex, true); }
    void moveToDex(int dex, bool directReach);
    bool snapping() const { return _needDamp; }
    void onClick() {}

    void onBeginDrag();
    void onEndDrag();

protected:
    void awake() override;
    void update() override;

private:
    SimpleVList* list() const;
    int nearestPage() const;
    float centreInView(const GameObject& row) const;

    Handle<UiScrollView> _scrollRect;
    int _currentRenderDex = 0;
    int _startPage = 0;  // the page nearest the centre when the drag began
    glm::vec2 _startPos{0.0f};
    bool _needDamp = false;
    glm::vec2 _targetPos{0.0f};  // content offset of the page, points
    double _startTime = 0.0;
};

}  // namespace brv
