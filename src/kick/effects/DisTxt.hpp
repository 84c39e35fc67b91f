#pragma once
// The distance-to-goal label of a shot from afar: "23m" when the ball lies more than 16 m
// (rounded to the nearest whole metre, halves to even) in front of the goal line, empty
// nearer; none on pass and dribble levels or in replays. It goes once the kick is chosen.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class DisTxt : public Component {
public:
    static constexpr int kMinShown = 16;  // metres: nearer shots need no label

    Handle<GameObject> ball, door;

    // The label for a ball this many metres in front of the goal line.
    static std::string textFor(float metres);
    const std::string& text() const { return _text; }

protected:
    void start() override;
    void update() override;

private:
    Routine measureAfterFirstFrame();
    void setText(std::string text);
    std::string _text;
};

}  // namespace brv
