#pragma once
// Scrolls a list smoothly to its end (a new message at the bottom of a feed): 0.1 s after the
// call, the view eases from where it is to the end in 0.3 s of game time.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiScrollView;
class Routine;

class ScrollListToBottom : public Component {
public:
    static constexpr float kWait = 0.1f;      // s, lets the new rows lay out first
    static constexpr float kDuration = 0.3f;  // s

    // The view to move; found among the children at start when left empty.
    Handle<UiScrollView> scrollRect;

    // Stops a running scroll of this component and starts a new one.
    void scroll();

protected:
    void start() override;

private:
    Routine scrollRoutine();
    int _scrollCor = 0;
};

}  // namespace brv
