#pragma once
// The trail of a kicked ball, on its child "tail", which the shot switches on: a ribbon along
// the last fifth of a second of flight that narrows and fades toward its end, drawn while the
// ball moves faster than a brisk roll.

#include <deque>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class LineRender;

class BallTrail : public Component {
public:
    static constexpr int kSegments = 10;
    static constexpr float kSeconds = 0.2f;   // of flight the ribbon covers
    static constexpr float kMinSpeed = 6.0f;  // m/s: slower, the ribbon runs out
    static constexpr float kWidth = 0.36f;    // metres at the ball, a little under its size
    static constexpr float kAlpha = 0.6f;     // at the ball

    // A hidden "tail" under the ball with its trail.
    static BallTrail* attach(GameObject& ball);
    // Visible segments now.
    int shownSegments() const;

protected:
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Point {
        glm::vec3 at;
        double time;
    };
    void draw();

    std::deque<Point> history_;
    std::vector<Handle<LineRender>> segments_;
};

}  // namespace brv
