/*
 * Handles a regular hit in two stages: the trigger records it at once, and the reward waits until
 * the session reports a win. The stages meet in GameSession::hitBullEye, which onTriggerEnter()
 * sets and lateUpdate() polls, so the win may come many frames after the hit. Trail targets bypass
 * this and go straight to countTrailHit(). Both ways end in showEffect(), whose shownEffect flag
 * keeps a target from paying out twice.
 */
#include "kick/bulleye/BullEye.hpp"

#include <fmt/format.h>

#include <cmath>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/bulleye/BullEyeCountText.hpp"
#include "kick/bulleye/BullEyeHitEffect.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/effects/RateEffect.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/referee/AttemptRecording.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr int kCrowdedWall = 4;
constexpr float kTrailPitchGoals = 30.0f;  // goals over which a trail hit's sound drops

void play(SoundClip SoundManager::*clip, float pitch = 1.0f) {
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->*clip, 0.0f, 1.0f, pitch);
}

bool crowded(const LevelData& level) {
    return level.playerWallNum >= kCrowdedWall || !level.enemeys.empty();
}

// A ball without a body yields zero, which the direction test in onTriggerEnter() rejects.
glm::vec3 velocityOf(const GameObject& ball) {
    if (const auto* body = ball.getComponent<Rigidbody>()) return body->velocity();
    return glm::vec3(0.0f);
}
}  // namespace

void BullEye::start() {
    _ball = KickSceneObjects::ball();
    _startGoalNum = GameSession::goalNum;
}

void BullEye::onTriggerEnter(Collider& other) {
    GameSession* session = GameSession::instance;
    if (!detectHits || !session || !session->shooted || session->isLose()) return;
    if (other.gameObject().tag() != "ball") return;
    if (canbeHitWhenNotGoal) {
        countTrailHit();
        return;
    }
    // The flag belongs to the session, so regular targets together add at most one goal while it
    // stays set.
    if (session->hitBullEye) return;
    // Only a ball on its way into the goal counts: one coming back off the net does not.
    if (velocityOf(other.gameObject()).z <= 0.0f) return;
    session->hitBullEye = true;
    ++GameSession::goalNum;
}

void BullEye::countTrailHit() {
    if (shownEffect) return;  // already struck; the target goes at the end of the frame
    ++GameSession::goalNum;
    // Counted from the goal number at this target's own start. A d of 3 shows "+3" and plays at
    // pitch 0.98; a d of 30 plays at 0.8.
    const int d = GameSession::goalNum - _startGoalNum;
    const glm::vec3 at = transform().position();
    showEffect();
    play(&SoundManager::hitBullEye, 0.8f + 0.2f * (1.0f - float(d) / kTrailPitchGoals));
    BullEyeCountText::show(at, "+" + std::to_string(d));
}

void BullEye::lateUpdate() {
    const GameSession* session = GameSession::instance;
    if (!session || !session->isWin() || !session->hitBullEye || shownEffect) return;
    if (canbeHitWhenNotGoal || !detectHits) return;
    reward();
}

void BullEye::reward() {
    if (GameSession::mode == GameMode::ACADEMY) {
        ++GameSession::hitBullEyeNum;
        showRateEffect(getRateEffectName());
    } else if (GameSession::mode == GameMode::LEAGUE) {
        MatchSimulator* match = MatchSimulator::instance();
        // A league hit without a running match still bursts and sounds, but enters no result.
        if (match && match->isRunning()) {
            match->result.hitBullEye = true;
            AttemptRecording::current().addBullEyeHit();
            log::info("award energy !!!");
        }
    }
    showEffect();
    play(&SoundManager::hitBullEye);
    play(&SoundManager::perfect);
}

void BullEye::showEffect() {
    shownEffect = true;
    // The parent carries the target's scale and is what gets destroyed; without one the burst has
    // scale 1 and nothing is removed. The burst is an object of its own, so it outlives the
    // target.
    GameObject* target = gameObject().parent();
    const float scale = target ? target->transform().localScale().x : 1.0f;
    BullEyeHitEffect::show(transform().position(), transform().rotation(), scale);
    if (target) engine().destroy(target);
}

// Both bounds are inclusive, and the strictest case is tested first. With a wall of 4 and
// ballPos.z = 0.4, height 2 gives {3, 4} but height 1 gives {0, 2}.
std::pair<int, int> BullEye::rateRange(const LevelData& level, float touchX, int height) {
    const bool full = crowded(level);
    if (level.ballComeTime > 0.0f && std::abs(touchX) > 0.35f && level.ballPos.z > 0.5f && full &&
        level.keeperDis <= 2.5f && height == 3)
        return {5, 6};
    if (level.ballPos.z > 0.36f && full && height > 1) return {3, 4};
    return {0, 2};
}

std::string BullEye::getRateEffectName() const {
    const LevelData* level = ACam::levelData();
    const GameSession* session = GameSession::instance;
    if (!level || !session) return effectNames[0];
    const auto [lo, hi] = rateRange(*level, session->touchPoint.x, height);
    // The draw leaves out its upper end, hence hi + 1: {5, 6} becomes a draw of index 5 or 6.
    return effectNames[static_cast<size_t>(Random::range(lo, hi + 1))];
}

GameObject* BullEye::showRateEffect(const std::string& name) { return RateEffect::show(name); }

}  // namespace brv
