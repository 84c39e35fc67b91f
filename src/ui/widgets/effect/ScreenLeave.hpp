#pragma once
// Leaving a screen the one way the career screens leave: the button click, input off at once,
// every slide, zoom and row effect of the screen hiding, the slide stamped on the session, and
// after the hide duration the screen destroyed and the next step run (from outside the screen,
// which is gone by then).

#include <functional>

namespace brv {

class Component;

class ScreenLeave {
public:
    static void run(Component& screen, float hideDuration, std::function<void()> next);
};

}  // namespace brv
