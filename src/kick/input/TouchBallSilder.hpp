#pragma once
// A timing bar: its value sweeps from 0 to 1 and back at spd per second of game time until
// checkSuccess stops it; the stop is good when the value lies in the zone goodRatio wide about
// the middle. The bar it moves, if the scene gives one, shows the value.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class UiElement;

class TouchBallSilder : public Component {
public:
    float spd = 1.0f;        // sweeps of the whole bar per second
    float goodRatio = 0.5f;  // width of the good zone, share of the bar
    Handle<UiElement> slider;

    float value() const { return _value; }
    bool running() const { return _running; }
    // Stops the bar where it is; true when it stopped in the good zone.
    bool checkSuccess();

protected:
    void update() override;

private:
    float _value = 0.0f;
    float _phase = 0.0f;
    bool _running = true;
};

}  // namespace brv
