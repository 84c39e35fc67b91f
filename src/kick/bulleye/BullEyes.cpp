/*
 * Chooses which of the six targets shows, how large and where. On start the session's mode picks
 * the academy or the league rule, while a replay is left to explicit calls. The choices end in
 * show, which hides every target before it turns one on and records it in visibleBullEye; the
 * later steps (resizing, moving, the hit burst) work on that handle.
 */
#include "kick/bulleye/BullEyes.hpp"

#include <algorithm>
#include <string>

#include "base/log/Log.hpp"
#include "data/config/GameConfig.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "kick/bulleye/BullEye.hpp"
#include "kick/bulleye/BullEyeHitEffect.hpp"
#include "kick/bulleye/BullEyePlace.hpp"
#include "kick/bulleye/BullEyeTarget.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr const char* kEyeChild = "bullEye";
constexpr int kAcademy2SmallFrom = 15;  // levels up to this show the large target
constexpr float kAcademy2Large = 2.0f;
constexpr float kAcademy2Small = 0.75f;
constexpr float kAcademy2Shrink = 50.0f;  // levels over which it shrinks
}  // namespace

GameObject* BullEyes::build(GameObject* parent) {
    GameObject* holder = GameObject::create("BullEyes", parent);
    // The targets come before the component, so that awake finds them to hide.
    for (int n = 1; n <= kTargets; ++n) BullEyeTarget::build(n, holder);
    holder->addComponent<BullEyes>();
    return holder;
}

void BullEyes::awake() {
    instance = this;
    hideAll();
}

void BullEyes::onDestroy() {
    // A holder destroyed after a newer one has registered must not clear the newer one's entry.
    if (instance == this) instance = nullptr;
}

void BullEyes::start() {
    // Playback places its target through setABullEyeForReplay; a draw here would show one that was
    // not recorded.
    if (GameSession::isReplay) return;
    if (GameSession::mode == GameMode::ACADEMY)
        setBullEyeForAcademy();
    else if (GameSession::mode == GameMode::LEAGUE)
        setBullEyeForLeague();
}

// Relies on the targets being named by their numbers in BullEyeTarget::build.
GameObject* BullEyes::target(int number) const { return gameObject().find(std::to_string(number)); }

BullEye* BullEyes::eyeOf(GameObject* target) {
    if (!target) return nullptr;
    GameObject* eye = target->find(kEyeChild);
    return eye ? eye->getComponent<BullEye>() : nullptr;
}

void BullEyes::hideAll() {
    for (int n = 1; n <= kTargets; ++n)
        if (GameObject* t = target(n)) t->setActive(false);
    visibleBullEye = {};
}

void BullEyes::show(int number) {
    // Hiding comes first, so a number without a target leaves nothing shown and visibleBullEye
    // empty; callers test that handle.
    hideAll();
    GameObject* t = target(number);
    if (!t) return;
    t->setActive(true);
    t->transform().setLocalScale(glm::vec3(_scaleForLeague));
    visibleBullEye = t;
}

int BullEyes::sideChoice() {
    const GameObject* keeper = KickSceneObjects::keeper();
    if (!keeper) return Random::range(1, kTargets + 1);
    const bool keeperRight = keeper->transform().position().x > GameConfig::doorPos.x;
    // The upper bound is exclusive: range(4, 7) draws 4, 5 or 6. A keeper exactly in the centre
    // counts as standing on the -x side, so the target goes to 1..3.
    return keeperRight ? Random::range(4, 7) : Random::range(1, 4);
}

void BullEyes::setBullEyeForAcademy() { show(sideChoice()); }

bool BullEyes::leagueAllows(const LevelData* level, bool shoe,
                            std::optional<bool> runningMatchIsLeague) {
    if (!level || !level->bullEye || !shoe || GameSession::shownBullEye) return false;
    // An empty value passes, since no match is running; only a running match that is not a league
    // fixture refuses.
    if (runningMatchIsLeague && !*runningMatchIsLeague) return false;
    return level->isNormal() || level->isFreeKick();
}

bool BullEyes::defenderNearLine() {
    const LevelData* level = ACam::levelData();
    if (!level) return false;
    for (const glm::vec3& p : level->enemeys)
        if (p.z <= kCloseDefenderZ) return true;
    return false;
}

void BullEyes::setBullEyeForLeague() {
    const MatchSimulator* match = MatchSimulator::instance();
    std::optional<bool> matchIsLeague;
    // Left empty unless a match is running, so leagueAllows skips the fixture test in that case.
    if (match && match->isRunning()) matchIsLeague = match->evo().isLeague();
    if (!leagueAllows(ACam::levelData(), bool(ShoesBuff::kickBullEye), matchIsLeague)) {
        hideAll();
        // Turns off the whole holder, not just the targets.
        gameObject().setActive(false);
        return;
    }
    int number = sideChoice();
    if (defenderNearLine()) {
        // A defender on the line covers the middle: the target hangs by a post instead.
        const GameObject* keeper = KickSceneObjects::keeper();
        const bool right = keeper ? keeper->transform().position().x > GameConfig::doorPos.x
                                  : Random::chance(0.5f);
        // Target 6 hangs high at -2.9 m and target 1 low at +2.9 m, each on the side away from the
        // keeper. Without a keeper a coin toss decides.
        number = right ? 6 : 1;
    }
    show(number);
    // Set only if show found its target; leagueAllows tests a different flag, shownBullEye.
    if (visibleBullEye) GameSession::haveBullEye = true;
}

float BullEyes::academy2Scale(int level) {
    if (level <= kAcademy2SmallFrom) return kAcademy2Large;
    // Level 40 gives u = 25 / 50 = 0.5 and a scale of 2 - 1.25 * 0.5 = 1.375. The cap holds 0.75
    // from level 65 on.
    const float u = std::min(1.0f, float(level - kAcademy2SmallFrom) / kAcademy2Shrink);
    return kAcademy2Large + (kAcademy2Small - kAcademy2Large) * u;
}

void BullEyes::setBullEyeForAcademy2() {
    if (GameSession::showBezier) {
        hideAll();
        gameObject().setActive(false);
        return;
    }
    show(1);
    GameObject* t = visibleBullEye.get();
    if (!t) return;
    const int level = GameSession::level();
    const float scale = academy2Scale(level);
    // Replaces the 1.6 that show has set, and must come before setRandomPos, which measures the
    // target at its current scale.
    t->transform().setLocalScale(glm::vec3(scale));
    log::info("bulleye scale {} -- {}", scale, level);
    if (GameSession::mode == GameMode::ACADEMY) BullEyePlace().setRandomPos(*t);
}

GameObject* BullEyes::setABullEyeForReplay(glm::vec3 pos) {
    show(1);
    GameObject* t = visibleBullEye.get();
    if (!t) return nullptr;
    t->transform().setPosition(pos);
    // The playback only shows the target, so a ball passing through must not count as a new hit.
    if (BullEye* eye = eyeOf(t)) eye->detectHits = false;
    return t;
}

void BullEyes::showHitEffectForReplay() {
    GameObject* t = visibleBullEye.get();
    if (!t) return;
    const GameObject* eye = t->find(kEyeChild);
    // The half turn toward the kicker sits on the child, not on the target, so the burst takes the
    // child's rotation to face the same way.
    const glm::quat turn = eye ? eye->transform().rotation() : t->transform().rotation();
    BullEyeHitEffect::show(t->transform().position(), turn, t->transform().localScale().x);
    t->setActive(false);
}

}  // namespace brv
