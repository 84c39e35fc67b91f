/*
 * Hangs the trail from a routine, then watches the goal count to tell whether all of it was taken.
 * start() notes the count before any target hangs, run() picks an end point and places the targets
 * one at a time, and placeTarget() raises _num for each. lateUpdate() compares the rise in the
 * count with _num, so _num has to match the targets really placed.
 */
#include "kick/bulleye/BezierLine.hpp"

#include <glm/geometric.hpp>

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/Settings.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/bulleye/BullEyeTarget.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/effects/RateEffect.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneScreens.hpp"

namespace brv {

namespace {
constexpr const char* kPerfect = "PerfectEffect";
// The trail's possible ends: a little inside each post and nearer the middle, low and high.
constexpr float kAnchorXs[] = {-2.9f, -1.6f, 1.6f, 2.9f};
constexpr float kAnchorYs[] = {0.9f, 2.2f};

void play(SoundClip SoundManager::*clip, float volume = 1.0f, float pitch = 1.0f) {
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->*clip, 0.0f, volume, pitch);
}
}  // namespace

BezierLine* BezierLine::build(GameObject* parent, GameObject* ball) {
    auto* line = GameObject::create("BezierLine", parent)->addComponent<BezierLine>();
    line->ball = ball;
    line->posArr = goalAnchors();
    return line;
}

std::vector<glm::vec3> BezierLine::goalAnchors() {
    const glm::vec3 door = GameConfig::doorPos;
    std::vector<glm::vec3> out;
    for (float y : kAnchorYs)
        for (float x : kAnchorXs) out.push_back({door.x + x, y, door.z - 0.5f});
    return out;
}

// With d = (3, 0.8, 12) the start handle is (4, 1.8, 9), an offset from s. The zero end handle
// leaves the last control point on e itself.
Bezier BezierLine::curveOf(glm::vec3 s, glm::vec3 e) {
    const glm::vec3 d = e - s;
    const glm::vec3 startHandle{d.x + d.x / 3.0f, d.y + d.y / 0.8f, d.z - 0.25f * d.z};
    return Bezier(s, startHandle, glm::vec3(0.0f), e);
}

// The cast rounds down: 20 m gives n = 10 and targets at steps 1 to 8. Below 6 m n is at most 2,
// the loop in run() places nothing, and the divisions by n are not reached with n = 0.
int BezierLine::stepsOf(glm::vec3 s, glm::vec3 e) {
    return static_cast<int>(kTargetsPerMetre * glm::length(e - s));
}

// Needs n above 0. With n = 10 the first target gets scale 3.7 and the eighth 1.6.
float BezierLine::scaleAt(int i, int n) { return 1.0f + 3.0f * float(n - i) / float(n); }

void BezierLine::start() {
    if (GameSession::isReplay) {
        setEnabled(false);
        return;
    }
    _orgGoalNum = GameSession::goalNum;
    startRoutine(run());
}

Routine BezierLine::run() {
    co_await endOfFrame();
    Settings& stored = engine().settings();
    if (GameSession::showBezier && !stored.hasKey(bullEyeAwardTuto)) {
        KickSceneScreens::current().openBullEyeIntro();
        stored.setInt(bullEyeAwardTuto, 1);
    }
    // Game seconds: with the introduction open the clock stands, and the trail waits for it.
    co_await seconds(kBeforeTrail);
    const LevelData* level = ACam::levelData();
    const GameObject* b = ball.get();
    if (!level || !level->showBezier || !b || posArr.empty()) {
        setEnabled(false);
        co_return;
    }
    const glm::vec3 s = b->transform().position();
    const glm::vec3 e = _end = posArr[static_cast<size_t>(Random::range(0, int(posArr.size())))];
    Bezier curve = curveOf(s, e);
    const int n = stepsOf(s, e);
    for (int i = 1; i <= n - 2; ++i) {
        placeTarget(curve, i, n);
        co_await seconds(kPlaceEvery);
    }
    // Cleared only after the last target hangs; the early exit above leaves the flag as it was.
    GameSession::showBezier = false;
}

void BezierLine::placeTarget(Bezier& curve, int i, int n) {
    const glm::vec3 at = curve.GetPointAtTime(float(i) / float(n));
    const glm::vec3 before = curve.GetPointAtTime(float(i - 1) / float(n));
    GameObject* target = BullEyeTarget::buildTrail(&gameObject());
    target->transform().setPosition(at);
    // Faces along the trail's step over the ground, so the ball flies through its face.
    const glm::vec3 step{at.x - before.x, 0.0f, at.z - before.z};
    // Two points at nearly the same spot over the ground give no heading, so the target then keeps
    // the rotation it was built with.
    if (glm::length(step) > 1e-4f) target->transform().lookAt(at + step);
    target->transform().setLocalScale(glm::vec3(scaleAt(i, n)));
    ++_num;
    // Only even steps tick; step 8 plays at pitch 1.024.
    if (i % 2 == 0) play(&SoundManager::di, kTickVolume, 1.0f + kTickPitchStep * float(i));
}

void BezierLine::lateUpdate() {
    const GameSession* session = GameSession::instance;
    if (_shownEffect || !session || !session->isWin()) return;
    // The count must rise by one more than the trail holds: 8 placed targets need a rise of at
    // least 9.
    if (GameSession::goalNum - _orgGoalNum < _num + 1) return;
    _shownEffect = true;
    RateEffect::show(kPerfect);
    play(&SoundManager::perfect);
}

}  // namespace brv
