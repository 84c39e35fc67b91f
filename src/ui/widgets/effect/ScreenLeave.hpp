#pragma once
// Leaving a screen the one way the career screens leave: the button click, input off at once,
// every slide, zoom and row effect of the screen hiding, the slide stamped on the session, and
// after the hide duration the screen destroyed and the next step run (from outside the screen,
// which is gone by then). A screen left within a career hands on to nothing once that career
// has been left meanwhile (the menu's way to the title): its next screen would ask for it.

#include <functional>

namespace brv {

class Component;

class ScreenLeave {
public:
    static void run(Component& screen, float hideDuration, std::function<void()> next);
};

}  // namespace brv
