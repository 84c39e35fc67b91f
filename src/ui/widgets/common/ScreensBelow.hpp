#pragma once
// What a full screen that looks through to the 3D layer does to the screens and bars under it.
// Its open parts would show them (the pre-match screen's clubs, the top bar), so while it stands
// each of them is made transparent; when it goes, each gets back the opacity it had, unless
// something has set another one meanwhile. Screens opened later, over it, are not touched.

#include <vector>

#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;
class UiElement;

class ScreensBelow {
public:
    // Every UI screen of the scene other than `screen` and its own children.
    void cover(const GameObject& screen);
    void uncover();
    bool covering() const { return !covered_.empty(); }

private:
    struct Covered {
        Handle<UiElement> element;
        float alpha = 1.0f;
    };
    std::vector<Covered> covered_;
};

}  // namespace brv
