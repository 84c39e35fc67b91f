#pragma once
// A component base with one optional timed call on the game clock: armed by ScheduleUpdate,
// checked every frame, fired once or repeatedly into OnScheduledUpdate. The due time is stamped
// at the frame after arming, and a repeating call counts its next period from the frame it fired
// in, so it drifts by up to a frame per period but never fires twice in one frame. At time
// scale 0 the game clock stands still and nothing fires.

#include "framework/behaviour/ZGBehaviour.hpp"

namespace brv {

class ZGScheduledBehaviour : public ZGBehaviour {
protected:
    // The timed-call step; a subclass that overrides update() calls this first.
    void update() override;
    virtual void OnScheduledUpdate() {}

    // Arms the timed call, interval in game seconds.
    void ScheduleUpdate(float interval, bool repeat);
    // Disarms it; the interval and repeat flag stay.
    void UnscheduleUpdate() { _scheduledUpdate = false; }

    float _scheduleUpdateInterval = 0.0f;  // game seconds
    double _scheduleUpdateTime = 0.0;      // game time after which the call is due
    bool _scheduledUpdate = false;
    bool _scheduleRepeat = false;
    bool _scheduleChangeRequest = false;  // stamp the due time at the next frame
};

}  // namespace brv
