/*
 * Makes a defender clear the ball: start picks a direction away from the user's players, plays a
 * matching pose and decides in advance whether he will miss. Two paths then run side by side: a
 * timed routine strikes the ball, and the end of the pose brings him back to defence, by way of
 * getting up after an overhead or turning kick. The pose name in _aniName links them, as it
 * settles the mirror, the chance of a miss and the way back. Handles and replaced() keep late
 * callbacks from acting on a state that has gone.
 */
#include "kick/ai/defender/KickBallOutAI.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/match/MatchSession.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/effects/BuffEffectHint.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/DaoGuaHelper.hpp"
#include "kick/figure/TurnBackKickHelper.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "kick/visual/SimpleShadow.hpp"

namespace brv {
namespace {

using DB = DefenderBody;
// These names are also compared with _aniName and, for the mirror, looked up as children under
// "body/", so a pose must be named alike in all three places.
constexpr const char* kTop = "shoot_top";
constexpr const char* kOverhead = "shoot_daogua";
constexpr const char* kTurnBack = "turnBackKick";
// More than 120 degrees between the two.
constexpr float kBackToKick = -0.5f;    // cosine of the kick with his way to the ball, below
// Within about 49 degrees of straight back.
constexpr float kStraightBack = 0.65f;  // cosine of the kick with -z, at least
constexpr float kTurnFrom = 90.0f;      // degrees between kick and facing for a turning kick

}  // namespace

// ---- the direction

std::vector<glm::vec3> KickBallOutAI::backDirections() {
    std::vector<glm::vec3> dirs;
    for (int i = 0; i < kDirections; ++i) {
        // Signed degrees off straight back; mirrored pairs come out exactly mirrored, so that
        // equal angles stay equal and the earlier candidate wins a tie.
        const float off = static_cast<float>(i) * kDirectionStep - 180.0f;
        if (std::abs(off) >= kBackCone) continue;
        const float r = glm::radians(off);
        dirs.push_back({-std::sin(r), 0.0f, -std::cos(r)});
    }
    return dirs;
}

// Picks the direction nearest to his way to the ball among those that keep the required angle from
// each of the given players, seen from where he stands. If the players block them all, the full
// set is used, so a kick is still made. On equal angles the candidate that leans further toward +x
// wins, as it comes first.
glm::vec3 KickBallOutAI::clearDirection(glm::vec3 at, glm::vec3 ball,
                                        const std::vector<glm::vec3>& mates) {
    const std::vector<glm::vec3> all = backDirections();
    std::vector<glm::vec3> clear;
    for (const glm::vec3& d : all) {
        bool free = true;
        for (const glm::vec3& m : mates)
            free = free && DB::angle(d, DB::flat(m - at)) >= kClearOfMate;
        if (free) clear.push_back(d);
    }
    const std::vector<glm::vec3>& from = clear.empty() ? all : clear;
    const glm::vec3 o = DB::flat(ball - at);
    // Needs at least one candidate, so the step and the cone in backDirections must leave some
    // direction inside the cone.
    glm::vec3 best = from.front();
    float bestAngle = DB::angle(best, o);
    for (const glm::vec3& d : from) {
        const float a = DB::angle(d, o);
        if (a < bestAngle) {
            best = d;
            bestAngle = a;
        }
    }
    return glm::normalize(best);
}

std::vector<glm::vec3> KickBallOutAI::matePositions() const {
    std::vector<glm::vec3> at;
    const auto add = [&at](const std::vector<Handle<GameObject>>& list) {
        for (const auto& m : list)
            if (const GameObject* mate = m.get()) at.push_back(mate->transform().position());
    };
    // Without a coordinator (a bare scene) the session's list holds the same figures.
    if (GameStatus::instance)
        add(GameStatus::instance->teamMates);
    else if (GameSession::instance)
        add(GameSession::instance->teamMates);
    return at;
}

// ---- start-up

void KickBallOutAI::start() {
    GameObject* ball = _ball.get();
    auto* rig = gameObject().getComponent<Rigidbody>();
    if (!GameSession::instance || !ball || !rig) {
        log::error("{}: a clearance without session, ball or body", gameObject().name());
        // With nothing to kick, or no way to move, he goes straight back instead of being stuck in
        // a kick.
        backToDefence();
        return;
    }
    const float vy = rig->velocity().y;
    kickDir = clearDirection(transform().position(), ball->transform().position(), matePositions());
    // The lift is added to a level direction of length 1, so kickDir ends up longer than 1 and the
    // ball leaves faster than the speed drawn for it.
    kickDir.y = Random::range(kLiftMin, kLiftMax);
    // Only his run is stopped; the vertical speed stays, so a jump or a fall goes on naturally.
    rig->setVelocity({0.0f, vy, 0.0f});
    playKick();
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->toogleBallTriggers(true);
    // Has to follow playKick, because the draw depends on the pose chosen there and on the facing
    // it gives him.
    drawMiss();
    startRoutine(hitBallSoon());
}

std::string KickBallOutAI::getShootAniName() const {
    switch (touchPoint) {
        case TouchPoint::HIGH:
            return "shoot_tall";
        case TouchPoint::MIDDLE:
            return "shoot_middle";
        case TouchPoint::LOW:
            // A kick at 90 degrees or more from his facing needs the turning pose; anything nearer
            // is hit straight.
            return DB::angle(kickDir, transform().forward()) >= kTurnFrom ? kTurnBack : "kickout";
        case TouchPoint::TOP:
            break;
    }
    const GameObject* ball = _ball.get();
    const auto* body = gameObject().getComponent<BasePlayer>();
    if (!ball || !body) return kTop;
    const glm::vec3 k = DB::unit(kickDir);
    const glm::vec3 b = DB::unit(DB::flat(ball->transform().position() - transform().position()));
    // The overhead kick needs the ball in front and the kick going behind him, back to the field.
    // With k = (0, 0.6, -0.8) and b = (0, 0, 1) the cosines are -0.8 and 0.8, and both tests pass.
    const bool backToKick =
        glm::dot(k, b) < kBackToKick && glm::dot(k, glm::vec3(0, 0, -1)) >= kStraightBack;
    // In the air he heads or hits it with the plain top pose, since the overhead kick starts from
    // the ground.
    return backToKick && body->ground ? kOverhead : kTop;
}

float KickBallOutAI::getShootAniScaleX() const {
    const GameObject* ball = _ball.get();
    return ball && transform().position().x > ball->transform().position().x ? -1.0f : 1.0f;
}

void KickBallOutAI::playKick() {
    _aniName = getShootAniName();
    float mirror = getShootAniScaleX();
    if (_aniName == kTurnBack) {
        // The helper swings him round to the kick while the pose plays.
        gameObject().addComponent<TurnBackKickHelper>()->targetDir = kickDir;
        // The turning pose is mirrored the other way from the rest.
        mirror = -mirror;
    } else {
        DB::face(gameObject(), kickDir);
    }
    if (GameObject* pose = gameObject().find("body/" + _aniName))
        pose->transform().setLocalScale({mirror, 1.0f, 1.0f});
    if (_aniName == kOverhead) gameObject().addComponent<DaoGuaHelper>();
    auto* body = gameObject().getComponent<BasePlayer>();
    if (body) body->disableAni = true;
    if (!_ani) {
        // Without an animator no callback would come, so the way back starts here; the strike runs
        // on its own timer either way.
        onKickDone();
        return;
    }
    // The pose's callback may outlive this state; it acts only while the state is here.
    // A pose already on show would not start again, nor report its end.
    if (_ani->currentAniName() == _aniName) _ani->playAni("stand");
    Handle<KickBallOutAI> self = this;
    _ani->playAni(_aniName, false, [self] {
        if (KickBallOutAI* me = self.get(); me && !me->replaced()) me->onKickDone();
    });
    // A body without the pose would never report its end.
    if (_ani->currentAniName() != _aniName) {
        log::error("{}: no pose \"{}\" to clear the ball with", gameObject().name(), _aniName);
        onKickDone();
    }
}

void KickBallOutAI::onKickDone() {
    // These two poses are followed by getting up, so ordinary animation stays off until onUp.
    // After the others he can stand at once.
    if (_aniName == kOverhead || _aniName == kTurnBack) {
        startRoutine(getupSoon());
        return;
    }
    if (auto* body = gameObject().getComponent<BasePlayer>()) {
        body->disableAni = false;
        body->stand();
    }
    delayTo([this] { backToDefence(); }, kBackAfter);
}

// Decides at the start of the kick whether he will miss, while the ball's approach can still be
// judged; missesNow acts on it at the strike. A fast ball crossing his facing can be missed by
// chance, a shoe buff can add a miss, and a top kick misses a ball beyond its reach whatever the
// speed.
void KickBallOutAI::drawMiss() {
    _isMiss = false;
    const float r = Random::value();
    const glm::vec3 v = DB::flat(ballVelocity());
    const float speed = glm::length(v);
    const bool crossing = DB::angle(v, DB::flat(transform().forward())) >= kMissCrossing;
    const float chance = _aniName == kTop ? kMissTop : kMissOther;
    if (speed >= kMissFrom && r <= chance && crossing) _isMiss = true;
    MatchSession* match = MatchSession::instance();
    // The buff gets its turn only when the plain draw has not made a miss already, and once it has
    // worked it is spent for the rest of the match.
    if (match && !_isMiss && speed >= kBuffMissFrom && !match->defenderLoseBuffWorked &&
        ShoesBuff::defenderRescueMiss() && crossing) {
        _isMiss = true;
        match->defenderLoseBuffWorked = true;
        BuffEffectHint::create(&gameObject(), kBuffHint);
    }
    const GameObject* ball = _ball.get();
    // Checked last and without the speed or angle tests, so even a slow ball is missed when it is
    // too far away on the level.
    if (_aniName == kTop && ball &&
        DB::flatDistance(transform().position(), ball->transform().position()) > kTopReach)
        _isMiss = true;
}

// ---- the kick

Routine KickBallOutAI::hitBallSoon() {
    co_await seconds(kHitAfter);
    if (!replaced()) onHitBall();
}

// Needs a session, which onHitBall checks before calling. A miss sets the session's flag, so a
// defender who drew one after that still hits the ball.
bool KickBallOutAI::missesNow() {
    GameSession& s = *GameSession::instance;
    // One miss an attempt: after it every clearance meets the ball.
    if (s.defenderRescueMiss) return false;
    if (_isMiss) {
        s.defenderRescueMiss = true;
        return true;
    }
    if (_aniName != kOverhead) return false;
    // An overhead kick gets a second chance to miss, judged by the ball's speed at the strike
    // rather than at the start.
    const float r = Random::value();
    if (ballFlatSpeed() > kOverheadMissFrom && r < kOverheadMiss) {
        s.defenderRescueMiss = true;
        return true;
    }
    return false;
}

void KickBallOutAI::onHitBall() {
    GameSession* s = GameSession::instance;
    GameObject* ball = _ball.get();
    if (!s || !ball || missesNow()) return;
    auto* rig = ball->getComponent<Rigidbody>();
    const auto* collider = ball->getComponent<Collider>();
    // Someone holds it.
    if (!rig || rig->isKinematic() || (collider && !collider->enabled())) return;
    float speed = Random::range(kSpeedMin, kSpeedMax);
    if (touchPoint == TouchPoint::TOP) speed *= kTopSpeed;
    // Replaces the ball's velocity outright, so nothing of its incoming speed is left in the
    // clearance.
    rig->setVelocity(kickDir * speed);
    // The ball flies off in any case, but the attempt is lost only when the kick is in play, not
    // already won and not a dribble. The layer change and the sound depend on this too.
    if (!s->shooted || s->isWin() || s->isDribble) return;
    s->setIsLose(true);
    const int layer = engine().physics().layerNamed("onlyCollideGround");
    if (layer >= 0) ball->setLayer(layer);
    if (SoundManager* sm = SoundManager::instance())
        SoundManager::playSound(sm->kickBallSound, 0.0f, kSoundVolume, 1.0f);
}

// ---- back to play

Routine KickBallOutAI::getupSoon() {
    co_await seconds(kGetupAfter);
    if (!replaced()) getup();
}

void KickBallOutAI::getup() {
    // The overhead kick leaves him facing the other way, so he is turned half round about the
    // vertical before the getting-up pose starts.
    if (_aniName == kOverhead)
        transform().setRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)) *
                                transform().rotation());
    Handle<KickBallOutAI> self = this;
    if (_ani)
        _ani->playAni("getup", false, [self] {
            if (KickBallOutAI* me = self.get(); me && !me->replaced()) me->onUp();
        });
    // If the pose did not start, its end would not be reported, and he would stay on the ground.
    if (!_ani || _ani->currentAniName() != "getup") onUp();
}

void KickBallOutAI::onUp() {
    if (auto* shadow = gameObject().getComponent<SimpleShadow>()) shadow->setShadowEnable(true);
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
    backToDefence();
}

// Reached from a failed start, from the delay after a standing kick and from getting up; a state
// that has already been replaced is left alone.
void KickBallOutAI::backToDefence() {
    if (!replaced()) BackToDefence::to(*this, 1.0f);
}

glm::vec3 KickBallOutAI::ballVelocity() const {
    const GameObject* ball = _ball.get();
    const auto* rig = ball ? ball->getComponent<Rigidbody>() : nullptr;
    // A missing ball or body counts as a still ball, so the draws that need speed see 0.
    return rig ? rig->velocity() : glm::vec3(0.0f);
}

float KickBallOutAI::ballFlatSpeed() const { return glm::length(DB::flat(ballVelocity())); }

}  // namespace brv
