#pragma once
// An award icon that shakes harder and harder with a rising sound while it fades, then bursts
// open. Each step stays in the icon's local space, around the place it had when it started.

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiElement;
class Routine;

class Shaker : public Component {
public:
    static constexpr float kSpeedGrowth = 0.45f;   // points per frame, per frame
    static constexpr float kRadiusGrowth = 0.15f;  // points per frame
    static constexpr float kMaxRadius = 25.0f;     // points
    static constexpr float kStartWait = 0.05f;     // s
    static constexpr float kMaxVolume = 0.8f;

    float spd = 20.0f;    // points per frame the icon may move
    float radius = 6.0f;  // points around its place
    float time = 3.5f;    // s from the start of the shaking to the burst
    int frame = 0;

    bool started() const { return _started; }
    glm::vec2 origin() const { return _orgPos; }

protected:
    void start() override;
    void update() override;

private:
    Routine begin();
    void step();

    Handle<UiElement> _element;
    glm::vec2 _orgPos{0.0f};
    double _startTime = 0.0;
    bool _started = false;
    float _vol = 0.35f;
    float _pitch = 1.0f;
};

}  // namespace brv
