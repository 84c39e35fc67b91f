#pragma once
// A kicker's behaviour state that plays the kick itself: the shot hands it the stored kick,
// and it calls Shoot::realShoot with the kind of kick at the moment the foot (or head) meets
// the ball. A figure without one has the ball launched at once.

namespace brv {

class GameObject;
class Shoot;

class ShotKicker {
public:
    virtual ~ShotKicker() = default;
    virtual void shoot(Shoot& shot) = 0;

    // The one on the figure's object, or null.
    static ShotKicker* of(const GameObject& figure);
};

}  // namespace brv
