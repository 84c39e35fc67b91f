/*
 * Drives the ball by rewriting its body's velocity each physics step, then lets the contact
 * callbacks damp the result. fixedUpdate acts only once the session says the shot is taken, and
 * keeps its final velocity in _lastVel, which the contact code uses to judge how directly
 * something was struck. Ground contacts maintain grounded, which in turn enables the rolling
 * brake. reset has to run at the shot, because curl, dip and ground braking measure from the place
 * and time it stores. Contacts and triggers report the outcome through GameSession.
 */
#include "kick/ball/Ball.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "career/player/SKillDataUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ball/FigureSide.hpp"
#include "kick/ball/MovePredict.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/shot/BallManuSpinControler.hpp"

namespace brv {

namespace {

constexpr float kNearShot = 30.0f;  // metres: the curl weakens beyond this from the shot
constexpr float kCurlNear = 0.35f;
constexpr float kCurlFar = 0.35f * 0.35f;
constexpr float kCurlDegrees = 0.0835f;  // degrees a step per radian a second of side spin
constexpr float kDipShare = 1.2f;        // extra gravity of a dip, times the drop skill
constexpr float kBarHeight = 3.0f;       // the dip aims the ball's top under this
constexpr float kRollSpeed = 2.0f;       // slower than this on the ground: rolling
constexpr float kRollKeep = 0.95f;
constexpr float kRollSpinKeep = 0.9f;
constexpr float kRollStop = 0.3f;           // horizontal speed below which a rolling ball stops
constexpr float kGroundSlack = 0.005f;      // metres: touching the ground within this
constexpr float kPlayerAfterFrame = 0.65f;  // seconds after the frame or keeper: no body damping

// Colliders may sit on child objects while the figure's tag is on its topmost parent, so the
// contact code compares the root's tag.
GameObject& rootOf(GameObject& o) {
    GameObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

}  // namespace

void Ball::awake() { _realGravity = kGravity; }

void Ball::start() {
    if (GameSession::isReplay) {
        setEnabled(false);
        return;
    }
    // The radius follows the x scale alone, so the ball has to be scaled evenly on all axes.
    if (auto* sphere = gameObject().getComponent<SphereCollider>())
        _ballRadius = sphere->radius() * transform().lossyScale().x;
    _rig = gameObject().getComponent<Rigidbody>();
    startPos = transform().position();
    dropRatio = SKillDataUtil::dropRatio();
    spinRatio = SKillDataUtil::spinRatio();
    _predict = gameObject().getComponent<MovePredict>();
    if (!door) door = KickSceneObjects::door();
    groundLayer = engine().physics().layerNamed("ground");
    if (BallManuSpinControler::applies() && !gameObject().getComponent<BallManuSpinControler>())
        gameObject().addComponent<BallManuSpinControler>();
}

void Ball::reset() {
    startPos = transform().position();
    _startTime = now();
}

float Ball::movedDis() const { return glm::length(transform().position() - startPos); }

const BallDropPoint& Ball::getDropPoint(float y) {
    glm::vec3 v = _rig ? _rig->velocity() : glm::vec3(0.0f);
    glm::vec3 p = transform().position();
    // Gravity is passed negated because the predictor takes it signed, downward being negative.
    // Without a MovePredict on the ball, a temporary one supplies the default drag and bounce.
    if (_predict) return _predict->getDropPoint(y, p, v, -_realGravity, _dropPoint, true);
    MovePredict defaults;
    return MovePredict::getDropPoint(y, p, v, -_realGravity, defaults.drag, defaults.bounce,
                                     _dropPoint, true);
}

glm::vec3 Ball::doorPos() const {
    const GameObject* d = door.get();
    return d ? d->transform().position() : KickPitch::kDoorPos;
}

float Ball::now() const { return static_cast<float>(engine().clock().time); }

void Ball::update() {
    // Reapplied each frame while the ball is held. Clearing isHolded does not make the body
    // dynamic again; whoever releases the ball has to do that.
    if (isHolded && _rig && !_rig->isKinematic()) _rig->setIsKinematic(true);
}

glm::vec3 Ball::curl(glm::vec3 v, float degrees) {
    // A positive angle turns +z toward +x.
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    // A rotation about the vertical: horizontal speed and v.y are kept. At 90 degrees (0, 0, 1)
    // becomes (1, 0, 0).
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

bool Ball::needDrop(glm::vec3 v, glm::vec3 moved, glm::vec3 position, glm::vec3 bodyVel) const {
    // 36 is the square of the 6 m minimum. Rejecting v.z at or below 0 here also keeps the
    // division by v.z further down valid.
    if (v.z <= 0.0f || glm::dot(moved, moved) <= 36.0f) return false;
    const glm::vec3 goal = doorPos();
    // Height of the ball's centre when its top just touches the bar height.
    const float barLow = kBarHeight - _ballRadius;
    if (position.y <= barLow || goal.z - position.z >= 13.5f ||
        std::abs(position.x - goal.x) >= 15.0f)
        return false;
    BallDropPoint dp;
    MovePredict::getDropPoint(barLow, position, bodyVel, -kGravity, 0.0f, 0.0f, dp, true);
    // Compares the time to fall to barLow, under plain gravity without drag, with the time to the
    // goal line. At 10 m out and 20 m/s the line is 0.5 s away, so a ball down to barLow after 0.4
    // s needs no dip.
    if (dp.reachTime < (goal.z - position.z) / v.z) return false;
    // Where the line along the velocity meets the ground: behind the ball, or beyond the goal.
    const float t = std::abs(bodyVel.y) > 1e-6f ? -position.y / bodyVel.y : 0.0f;
    // A rising ball gives a negative t, since its height is above 0. A falling one at height 4
    // with a vertical speed of -2 gives t = 2, and the dip applies if two seconds of its z speed
    // carry it past the goal.
    return t < 0.0f || position.z + bodyVel.z * t > goal.z;
}

void Ball::fixedUpdate() {
    GameSession* session = GameSession::instance;
    if (!_rig || _rig->isKinematic() || !session || !session->shooted) return;
    const float dt = engine().clock().deltaTime;
    const glm::vec3 pos = transform().position(), bodyVel = _rig->velocity();
    const glm::vec3 fromStart = pos - startPos;
    const float k = glm::dot(fromStart, fromStart) < kNearShot * kNearShot ? kCurlNear : kCurlFar;
    // With side spin of 10 rad/s and spinRatio 1, the turn is about 0.29 degrees a step within 30
    // m of the shot and about 0.10 beyond.
    glm::vec3 v = curl(bodyVel, _rig->angularVelocity().y * k * spinRatio * kCurlDegrees);
    // Set back each step, so the stronger gravity lasts only while needDrop holds.
    _realGravity = kGravity;
    v.y -= kGravity * dt;
    if (needDrop(v, {fromStart.x, 0.0f, fromStart.z}, pos, bodyVel)) {
        // With dropRatio 1, c is 1.2 and the total gravity 24.2 m/s^2: a 0.02 s step takes 0.22
        // and then another 0.264 off v.y.
        const float c = kDipShare * dropRatio;
        _realGravity = kGravity * (1.0f + c);
        v.y -= kGravity * dt * c;
    }
    _rig->setVelocity(v);
    // roll changes v in place, so the velocity remembered below includes its braking.
    roll(v);
    // _lastVel still holds the previous step's result, so the difference also covers what contacts
    // did to the ball in between.
    deltaVel = v - _lastVel;
    deltaTime = dt;
    _lastVel = v;
}

void Ball::roll(glm::vec3& v) {
    if (!grounded || glm::length(v) >= kRollSpeed) return;
    v *= kRollKeep;
    _rig->setAngularVelocity(_rig->angularVelocity() * kRollSpinKeep);
    // Checked after the braking: 0.31 m/s horizontally drops to 0.2945 and the ball stops,
    // vertical speed included. The spin is not zeroed; it just fades.
    if (glm::length(glm::vec3(v.x, 0.0f, v.z)) < kRollStop) v = glm::vec3(0.0f);
    _rig->setVelocity(v);
}

void Ball::sound(const char* clip, float volume, float replayVolume, bool record) {
    if (SoundManager* sm = SoundManager::instance())
        if (SoundClip* c = sm->clipByName(clip)) SoundManager::playSound(*c, 0.0f, volume);
    if (!record) return;
    // The event goes out even when no clip was found or no sound manager exists, with its own
    // volume and the frame number less one.
    const int frame = static_cast<int>(engine().clock().frameCount) - 1;
    replayEvent.emit(BallReplayEvent{BallReplayEvent::kSound, frame, clip, replayVolume});
}

void Ball::onCollisionEnter(Collision& c) {
    // Counted before the replay check so that it stays paired with onCollisionExit, which counts
    // down in replays too.
    if (c.gameObject && c.gameObject->layer() == groundLayer) ++_groundTouches;
    GameSession* session = GameSession::instance;
    if (GameSession::isReplay || !session || !_rig) return;
    for (const ContactPoint& point : c.contacts) hit(c, point, *session);
}

void Ball::hit(const Collision& c, const ContactPoint& point, GameSession& session) {
    // Prefers the object of the collider actually touched, whose tag can differ from that of the
    // collision's object.
    GameObject& other = point.otherCollider ? point.otherCollider->gameObject() : *c.gameObject;
    if (other.layer() == groundLayer && groundLayer >= 0) {
        grounded = true;
        _rig->setAngularVelocity(_rig->angularVelocity() * 0.9f);
        // Only the vertical impact counts: 20 m/s gives 0.5, and the cap of 0.8 is reached at 32
        // m/s.
        float volume = std::min(std::abs(c.relativeVelocity.y) / 40.0f, 0.8f);
        sound("groundHitBallSound", volume, volume);
        return;
    }
    const float volume = std::clamp(glm::length(c.relativeVelocity) / 20.0f, 0.1f, 1.0f);
    const std::string& root = rootOf(other).tag();
    if (other.tag() == "door") {
        // The factor runs from 0.3 for a glancing touch to 1.1 for a head-on one.
        hitDoor(session, volume * (0.8f * headOn(point) + 0.3f));
    } else if (root == "player") {
        hitPlayer(c, session, volume);
    } else if (root == "keeper") {
        hitKeeper(c, session, volume);
    } else if (other.tag() == "net") {
        hitNet(volume, headOn(point));
    } else if (other.tag() == "model") {
        _rig->setAngularVelocity(_rig->angularVelocity() * 0.5f);
        session.hitModel = true;
        sound("modelHitBallSound", volume, volume);
    }
}

float Ball::headOn(const ContactPoint& point) const {
    const glm::vec3 toPoint = point.point - transform().position();
    const float lv = glm::length(_lastVel), lp = glm::length(toPoint);
    // With no flight or no offset there is no angle to measure, so the hit counts as head-on.
    if (lv <= 1e-6f || lp <= 1e-6f) return 1.0f;
    return std::abs(glm::dot(_lastVel, toPoint)) / (lv * lp);
}

void Ball::hitDoor(GameSession& session, float volume) {
    session.hitDoor = true;
    // hitPlayer reads the shared time to skip its damping shortly after a rebound.
    session.hitDoorOrKeeperTime = session.hitDoorTime = now();
    session.offsidePlayers.clear();
    sound("barHitBallSound", volume, volume * 0.6f);
}

void Ball::hitPlayer(const Collision& c, GameSession& session, float volume) {
    _rig->setAngularVelocity(_rig->angularVelocity() * 0.2f);
    // A time of 0 means no frame or keeper touch yet. The second test is needed early on: at 0.5 s
    // the first alone would read that 0 as a recent touch and skip the damping.
    if (now() - session.hitDoorOrKeeperTime > kPlayerAfterFrame || session.hitDoorOrKeeperTime == 0)
        _rig->setVelocity(_rig->velocity() * 0.8f);
    FigureSide* side = FigureSide::of(*c.gameObject);
    // A friend, or an object without a FigureSide, still damps the ball and makes a sound, but
    // leaves the session's marks alone and is not offered to the replay.
    const bool opponent = side && !side->isFriend();
    if (opponent) {
        session.hitPlayer = true;
        session.lastHitBallPlayer = &dynamic_cast<Component*>(side)->gameObject();
        session.offsidePlayers.clear();
    }
    sound("bodyHitBallSound", volume * 0.5f, volume * 0.5f, opponent);
}

void Ball::hitKeeper(const Collision& c, GameSession& session, float volume) {
    _rig->setAngularVelocity(_rig->angularVelocity() * 0.2f);
    _rig->setVelocity(_rig->velocity() * 0.6f);
    session.hitDoorOrKeeperTime = now();
    session.hitKeeper = true;
    session.offsidePlayers.clear();
    FigureSide* side = FigureSide::of(*c.gameObject);
    auto* figure = dynamic_cast<Component*>(side);
    // Falls back to the topmost object when no FigureSide component is found, so the last toucher
    // is still recorded.
    session.lastHitBallPlayer = figure ? &figure->gameObject() : &rootOf(*c.gameObject);
    sound("keeperHitBallSound", volume * 0.8f, volume * 0.8f);
}

void Ball::hitNet(float volume, float a) {
    _rig->setAngularVelocity(_rig->angularVelocity() * 0.3f);
    glm::vec3 v = _rig->velocity() * 0.45f;
    // Depth is cut twice and falling speed partly restored, so the ball drops down the net: (4,
    // -2, 20) becomes (1.8, -1.8, 4.05).
    v.z *= 0.45f;
    if (v.y < 0.0f) v.y *= 2.0f;
    _rig->setVelocity(v);
    float share = 0.3f * a + 0.7f;
    sound("netHitBallSound", volume * share * 0.35f, volume * share * 0.25f);
}

void Ball::onCollisionStay(Collision& c) {
    if (GameSession::isReplay || !_rig || groundLayer < 0) return;
    for (const ContactPoint& point : c.contacts) {
        if (!point.otherCollider || point.otherCollider->gameObject().layer() != groundLayer)
            continue;
        // Hard braking on the ground right after the shot, less and less over two seconds.
        float f = std::clamp(0.995f + 0.00245f * (now() - _startTime), 0.995f, 0.9999f);
        // f reaches its cap of 0.9999 two seconds after reset; at one second it is 0.99745.
        // Vertical speed is left alone.
        glm::vec3 v = _rig->velocity();
        _rig->setVelocity({v.x * f, v.y, v.z * f});
        // Stops at the first ground point, so a contact with several points brakes once per call.
        return;
    }
}

void Ball::onCollisionExit(Collision& c) {
    if (!c.gameObject || c.gameObject->layer() != groundLayer) return;
    // Leaving one tile must not clear grounded while another is still touched; the floor of 0
    // keeps an unmatched exit from upsetting later counts.
    _groundTouches = std::max(0, _groundTouches - 1);
    if (_groundTouches > 0) return;
    // Rolling from one tile of the pitch onto the next, the new contact may only begin with
    // the next step: still on the ground if the ball rests on a tile now.
    auto under =
        engine().physics().overlapSphere(transform().position(), _ballRadius + kGroundSlack,
                                         layerBit(groundLayer), TriggerQuery::Ignore);
    grounded = !under.empty();
}

void Ball::onTriggerEnter(Collider& other) {
    GameSession* session = GameSession::instance;
    if (GameSession::isReplay || !session) return;
    // Emitted before the tag is looked at, so the goal and boundary triggers raise it as well.
    if (session->playerControlTime > 0) outOfViewCheck.emit();
    const std::string& tag = other.gameObject().tag();
    if (tag == "goal") {
        // A loss already recorded stands, even if the ball then enters the goal.
        if (!session->isLose()) session->setIsWin(true);
        return;
    }
    if (session->shooted && tag == "boundary") boundary(*session);
}

void Ball::boundary(GameSession& session) {
    // The first outcome stands, and before the user's kick the boundary has no effect.
    if (session.isWin() || session.isLose() || session.playerControlTime <= 0) return;
    const glm::vec3 pos = transform().position();
    // Crossing beyond the goal line also stores where it happened, ahead of setIsLose so the place
    // is known once the loss is set. Leaving elsewhere only loses.
    if (pos.z > doorPos().z) {
        session.isOutBaseLine = true;
        session.outBaseLinePos = pos;
    }
    session.setIsLose(true);
}

}  // namespace brv
