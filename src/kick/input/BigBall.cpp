/*
 * Moves the ball in the overlay's local units and copies the result to the UI elements in a
 * separate step. onEnable measures the frame, picks side, height and speed, places the ball and
 * starts the rest period. After that update advances it through updatePos, and lateUpdate turns
 * local positions into points. measure has to come before chooseStart, because a header's gravity
 * depends on the frame's width.
 */
#include "kick/input/BigBall.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "career/league/DifficultyUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/input/BigBallSpdUtil.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"

namespace brv {

namespace T = KickInputTuning;

namespace {
constexpr float kFloorShare = 0.4f;  // the floor line lies this share of the height below centre
constexpr float kTopShare = 0.6f;
constexpr float kBounce = -0.8f;
constexpr float kMinMove = 0.02f;
constexpr float kFullComeSpeed = 12.5f;  // m/s of the real ball that give the top speed
const glm::vec3 kViewAxis{0.0f, 0.0f, 1.0f};

// The local frame's picture of an object: its offset in points from the parent's centre.
void showAt(GameObject* o, glm::vec2 local, float ppu) {
    if (!o) return;
    if (auto* e = o->getComponent<UiElement>()) e->setOffset(local * ppu);
}
}  // namespace

glm::vec2 BigBall::speedLimits(bool header) {
    const float low = header ? 6.0f : 4.5f;
    // For a ground ball the floor of 5.5 keeps the high limit above the low one of 4.5, however
    // small bigBallSlow gets.
    const float high = std::max(DifficultyUtil::bigBallSlow() * (header ? 7.7f : 7.0f), 5.5f);
    return {low, high};
}

void BigBall::measure() {
    const OverlayCamera* c = cam.get();
    const float size = c ? c->orthographicSize : T::kOverlayCamSize;
    // orthographicSize is half the height: a size of 5 gives a height of 10 and a floor line at
    // -4. Without a camera the frame is taken as square.
    _camW = 2.0f * size * (c ? c->aspect() : 1.0f);
    _camH = 2.0f * size;
    const float scale = isHeadBall ? T::kHeadScale : T::kGroundScale;
    if (_ballSprite) _ballSprite->transform().setLocalScale(glm::vec3(scale));
    ballRadius = 0.5f * T::kBigBallSpriteSize * scale;
    _bottom = -kFloorShare * _camH;  // the frame's centre is local 0
}

float BigBall::baseSpeed(glm::vec2 limits) const {
    const GameSession* s = GameSession::instance;
    auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    // Before the shot a level may set its own pace: a ballComeTime of 2 halves the top speed. Zero
    // means no such setting and must not reach the division.
    if (s && s->isPlayerNotShooted && level && level->ballComeTime != 0.0f)
        return limits.y / level->ballComeTime;
    if (s && s->lastAction == 3) return limits.y;
    const glm::vec3 v = s ? s->lastBallVel : glm::vec3(0.0f);
    // Only the horizontal speed counts. At 5 m/s the share is 0.4, which between limits of 4.5 and
    // 7 gives 5.5.
    const float come = std::min(std::hypot(v.x, v.z) / kFullComeSpeed, 1.0f);
    return limits.x + (limits.y - limits.x) * come;
}

void BigBall::chooseStart() {
    const GameSession* s = GameSession::instance;
    const glm::vec3 lastVel = s ? s->lastBallVel : glm::vec3(0.0f);
    const glm::vec2 limits = speedLimits(isHeadBall);
    // The random side stands only when the real ball has no sideways speed. Otherwise the ball
    // enters on the side it comes from and keeps its direction of travel.
    posRatio.x = Random::chance(0.5f) ? 1.0f : -1.0f;
    if (lastVel.x > 0.0f) posRatio.x = -1.0f;
    if (lastVel.x < 0.0f) posRatio.x = 1.0f;
    GameObject* real = KickSceneObjects::ball();
    const Ball* realBall = real ? real->getComponent<Ball>() : nullptr;
    const float height = real ? real->transform().position().y : 0.0f;
    // The gap under the real ball divided by 3 m: 0.9 m gives 0.3, and from 1.5 m up the ratio
    // stays at 0.5.
    posRatio.y = std::clamp((height - (realBall ? realBall->radius() : 0.0f)) / 3.0f, 0.0f, 0.5f);
    float speed = BigBallSpdUtil::getSpd(baseSpeed(limits));
    // Limited after getSpd, so the opponent and skill factors cannot slow the ball below the low
    // limit.
    speed = speed < limits.x ? limits.x : std::min(speed, limits.y);
    spd.x = posRatio.x > 0.0f ? -speed : speed;
    if (lastVel.y > 0.0f) spd.y = std::clamp(lastVel.y / 190.0f, 0.03f, 0.1f);
    auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    // A level with a resting ball starts it in the middle of the floor line, without speed, until
    // the shot.
    if (level && level->isBallStatic() && s && s->isPlayerNotShooted) {
        posRatio = {0.0f, 0.0f};
        spd = glm::vec3(0.0f);
    }
    if (isHeadBall) {
        posRatio.y = 0.5f;
        // Takes its size from speed and only its sign from spd.x, so spd.x is not zero in the
        // division below even after the branch above.
        spd.x = spd.x > 0.0f ? speed : -speed;
        spd.y = Random::range(3.2f, 4.0f);
        // Rising speed over the time to cross half the frame, so the arc peaks in the middle. In a
        // frame 12 wide at speed 6 that time is 1 s, and a spd.y of 3.6 needs a gravity of 3.6.
        gravity = spd.y / (0.5f * _camW / std::abs(spd.x));
    }
}

void BigBall::onEnable() {
    _ballSprite = gameObject().childByName("sprite");
    const GameSession* s = GameSession::instance;
    isHeadBall = s && s->usingHead;
    measure();
    chooseStart();
    // Ratio 0 rests the ball on the floor line and ratio 1 would lift it by the whole frame
    // height, since the two shares add up to 1. At the side the centre lies on the frame's edge.
    transform().setLocalPosition({0.5f * _camW * posRatio.x,
                                  _bottom + ballRadius + posRatio.y * (kTopShare * _camH - _bottom),
                                  0.0f});
    _begin = false;
    startRoutine(beginLater());
}

Routine BigBall::beginLater() {
    // A step of zero seconds moves nothing but puts the shadow in place and clears isOut for the
    // rest period.
    updatePos(0.0f);
    co_await seconds(T::kStillSeconds);
    _begin = true;
}

void BigBall::update() {
    if (_begin) updatePos(engine().clock().deltaTime);
}

void BigBall::updatePos(float dt) {
    isOut = false;
    glm::vec3 p = transform().localPosition();
    spd.y -= gravity * dt;
    p.y += spd.y * dt;
    // The ball is set back on the floor before its speed turns round, and a fifth of the speed is
    // lost: -5 becomes 4.
    if (p.y < _bottom + ballRadius) {
        p.y = _bottom + ballRadius;
        spd.y *= kBounce;
    }
    p.x += spd.x * dt;
    // Below the threshold the new position is dropped, so a resting ball does not creep.
    if (glm::length(spd) > kMinMove) transform().setLocalPosition(p);
    // Out means wholly out: with a width of 12 and a radius of 1, the centre must pass 7 on either
    // side.
    isOut = std::abs(transform().localPosition().x) > _camW * 0.5f + ballRadius;
    if (_ballSprite) {
        float r = -0.6f * spd.x;
        // Any sideways motion turns the sprite by at least 60 degrees a second. At spd.x 5, r is
        // -3, or 180 degrees a second.
        if (r != 0.0f && std::abs(r) < 1.0f) r = r > 0.0f ? 1.0f : -1.0f;
        const float turn = r * dt * 60.0f;
        Transform& t = _ballSprite->transform();
        t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(turn), kViewAxis));
    }
    if (GameObject* sh = shadow.get()) {
        const float x = transform().localPosition().x;
        const float y = transform().localPosition().y;
        // The shadow shrinks as the ball rises: half a frame height above the floor line gives
        // 0.9.
        float scale = 1.0f - 0.2f * (y - _bottom) / _camH;
        if (isHeadBall) scale *= 0.75f;
        sh->transform().setLocalPosition({x, _bottom, 0.0f});
        sh->transform().setLocalScale(glm::vec3(scale));
    }
}

void BigBall::lateUpdate() { placeViews(); }

void BigBall::placeViews() {
    const OverlayCamera* c = cam.get();
    // Without a camera there is no scale to points, so the ball still moves but its elements stay
    // where they are.
    if (!c) return;
    const float ppu = c->pointsPerUnit();
    showAt(&gameObject(), glm::vec2(transform().localPosition()), ppu);
    if (_ballSprite) {
        if (auto* e = _ballSprite->getComponent<UiElement>()) {
            const glm::vec3 s = _ballSprite->transform().localScale();
            e->setScale(s.x);
            e->setRotation(-glm::degrees(glm::roll(_ballSprite->transform().localRotation())));
        }
    }
    if (GameObject* sh = shadow.get()) {
        showAt(sh, glm::vec2(sh->transform().localPosition()), ppu);
        if (auto* e = sh->getComponent<UiElement>()) e->setScale(sh->transform().localScale().x);
    }
}

}  // namespace brv
