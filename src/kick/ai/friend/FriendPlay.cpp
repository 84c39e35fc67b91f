/*
 * Works out headers, pauses and hand-overs for the states of the user's side. headerChance tests
 * whether the ball's flight allows a header and headerJumpSpeed turns that chance into a take-off
 * speed, while freezeWhilePaused and thaw work on a flag and a saved velocity that the calling
 * state keeps between calls.
 */
#include "kick/ai/friend/FriendPlay.hpp"

#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/pass/GetPassBallAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv::friendplay {

namespace {
constexpr float kHeaderReach = 4.0f;     // m, horizontal
constexpr float kHeaderComing = 15.0f;   // degrees: the ball comes at him
constexpr float kHeaderHighest = 2.0f;   // m above the head now, at most
constexpr float kHeaderSoonest = 0.05f;  // s
constexpr float kHeaderLatest = 0.8f;    // s
constexpr float kHeaderLow = 0.15f;      // m above the head on arrival, more than
constexpr float kHeaderHigh = 1.5f;      // m, less than
}  // namespace

std::optional<HeaderChance> headerChance(glm::vec3 feet, float tall, const Rigidbody& ball,
                                         float gravity, float minAbove) {
    const glm::vec3 b = ball.position();
    const glm::vec3 v = ball.velocity();
    const float a0 = b.y - feet.y - tall;
    // A rising ball is let through here even below minAbove, but the final test still wants it
    // above the head.
    if (a0 <= minAbove && v.y <= 0.0f) return std::nullopt;
    const float d = flatDis(feet, b);
    if (d > kHeaderReach || d <= 0.0f) return std::nullopt;
    // flat drops the vertical part, so this is the ground speed toward him; 3 m away and closing
    // at 6 m/s gives t = 0.5 s.
    const float closing = glm::dot(v, flat(feet - b) / d);
    if (closing <= 0.0f) return std::nullopt;  // moving away: it never arrives
    HeaderChance c{d / closing, 0.0f};
    c.yb = ballHeightAfter(ball, gravity, c.t);
    const float a1 = c.yb - feet.y - tall;
    const bool coming = angleDeg(flat(v), flat(feet - b)) < kHeaderComing;
    if (a1 < kHeaderHigh && c.t > kHeaderSoonest && a0 < kHeaderHighest && a0 > 0.0f &&
        c.t < kHeaderLatest && a1 > kHeaderLow && coming)
        return c;
    return std::nullopt;
}

float headerJumpSpeed(const HeaderChance& c, float tall, float maxUp) {
    const float tj = 0.8f * c.t;
    // tj is above zero because a returned chance has t over 0.05 s. For t = 0.5, yb = 2.3 and tall
    // = 1.8, tj is 0.4 and v is 2.2 + 1.25 = 3.45 m/s.
    const float v = (tj * (tj * 5.5f) + (c.yb - tall)) / tj;
    return std::max(std::min(v, maxUp), 1.5f);
}

bool freezeWhilePaused(Rigidbody& rig, bool& paused, glm::vec3& lastVel) {
    const bool inPlay = shooted();
    if (!paused && !inPlay) {
        // Saved once, on the change to paused and before the body turns kinematic, so later calls
        // cannot overwrite it.
        lastVel = rig.velocity();
        rig.setIsKinematic(true);
        paused = true;
    } else if (paused && inPlay) {
        thaw(rig, paused, lastVel);
    }
    return paused;
}

void thaw(Rigidbody& rig, bool& paused, glm::vec3 lastVel) {
    if (!paused) return;
    rig.setIsKinematic(false);
    rig.setVelocity(lastVel);
    paused = false;
}

void wakeBody(BasePlayer* player, SimpleAni* ani) {
    if (player) {
        player->disableAni = false;
        player->toogleBallTriggers(true);
    }
    if (ani) ani->paused = false;
}

bool faceBallWhenStill(PlayerMove* move, const Rigidbody& rig, glm::vec3 ball, float maxDegrees) {
    if (move && glm::dot(rig.velocity(), rig.velocity()) < 0.1f)
        move->looAtTarget(ball, maxDegrees);
    return true;
}

FriendPlayerAI* toMainState(BaseAI& state) {
    if (isPassLevel()) {
        state.setAI<GetPassBallAI>();
        return nullptr;
    }
    return state.setAI<FriendPlayerAI>();
}

}  // namespace brv::friendplay
