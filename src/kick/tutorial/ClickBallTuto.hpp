#pragma once
// The mark on the enlarged ball of an introductory level that shows where to tap it: the
// middle on step 1 (a straight shot), the right side on step 2 (a curl), low on step 3 (a lift).
// It sits in the contact overlay, shows 0.2 s of game time after the overlay opens, stays on its
// spot of the ball, and goes with the first press, also one made before it has shown. Other
// steps have no mark.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class ClickBallTuto : public Component {
public:
    static constexpr float kShowDelay = 0.2f;  // game seconds
    // The marks' places are laid out round an enlarged ball of this radius (overlay units) and
    // scale with the ball as drawn, so each lies on it: a tap off the ball counts for nothing.
    static constexpr float kLayoutRadius = 1.28f;

    Handle<GameObject> ball;  // the enlarged ball

    // The mark's place from the ball's centre as laid out, by step; none for the steps without
    // a mark.
    static std::optional<glm::vec3> offsetOf(int step);
    // The same as a contact point of the tap (each axis -1..1 of the ball's radius).
    static std::optional<glm::vec2> contactOf(int step);

protected:
    void start() override;
    void update() override;
    // Keeps the mark on its spot of the ball, which the overlay moves (and re-lays out when the
    // screen changes shape).
    void lateUpdate() override;

private:
    void showMark(glm::vec2 contact);
    void placeMark();

    std::optional<glm::vec2> _contact;  // set once the mark shows
};

}  // namespace brv
