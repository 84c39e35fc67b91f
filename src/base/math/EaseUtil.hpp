#pragma once
// Easing in the (time, begin, change, duration) form: b at t = 0, b + c at t = d. Used for the
// shot's power curve and the market value of a player.

namespace brv {

class EaseUtil {
public:
    // c·((t/d − 1)³ + 1) + b
    static float CubicEaseout(float t, float b, float c, float d);
    // The same curve as CubicEaseout, under the other name its callers use.
    static float EaseOutCube(float t, float b, float c, float d) {
        return CubicEaseout(t, b, c, d);
    }
    // −c·(t/d)·(t/d − 2) + b
    static float EaseOutQuad(float t, float b, float c, float d);
    // −c/2·(cos(π·t/d) − 1) + b
    static float SinEaseInout(float t, float b, float c, float d);
};

}  // namespace brv
