/*
 * Arms and checks a single timed call against the game clock.
 */
#include "framework/behaviour/ZGScheduledBehaviour.hpp"

#include "engine/core/Engine.hpp"

namespace brv {

void ZGScheduledBehaviour::ScheduleUpdate(float interval, bool repeat) {
    _scheduleUpdateInterval = interval;
    _scheduleRepeat = repeat;
    _scheduledUpdate = true;
    _scheduleChangeRequest = true;
}

void ZGScheduledBehaviour::update() {
    double now = engine().clock().time;
    if (_scheduleChangeRequest) {
        _scheduleChangeRequest = false;
        _scheduleUpdateTime = now + _scheduleUpdateInterval;
    }
    // The comparison is strict: with interval 0 stamped at 5.0, the call waits for a frame later
    // than 5.0.
    if (!_scheduledUpdate || !(now > _scheduleUpdateTime)) return;
    if (_scheduleRepeat)
        _scheduleUpdateTime = now + _scheduleUpdateInterval;
    else
        _scheduledUpdate = false;
    // Called last, so a ScheduleUpdate or UnscheduleUpdate made inside it stands.
    OnScheduledUpdate();
}

}  // namespace brv
