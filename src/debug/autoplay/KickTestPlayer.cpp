#include "debug/autoplay/KickTestPlayer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <memory>

#include "career/league/EncounterVO.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "debug/autoplay/KickShotPolicy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/NullRender.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DSlider.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/DragPlayerDestination.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"
#include "match/simulator/MatchObject.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSetUpFrames = 20;  // the drag ignores presses in the first frames
constexpr int kDragWaitFrames = 10 * kFramesPerSecond;  // a coming ball may take a while
constexpr int kDragFrames = 10;                         // the finger's move, one step a frame
constexpr int kOverlayWaitFrames = 60;
constexpr int kTapTries = 40;
constexpr float kEdgeMargin = 70.0f;  // clear of the 50-point cancel margin, layout points
constexpr int kNationalTeamIds = 9999;
constexpr float kRunReach = 8.0f;  // metres a random run may go from the receiver
constexpr int kRunShortenings = 3;
constexpr float kLaneWidth = 2.0f;      // metres either side of a pass a defender can reach
constexpr float kScreenMargin = 10.0f;  // layout points: a press this near an edge still counts
constexpr float kBallMoved = 0.5f;      // metres: the dribble run has started
// The slider's fill grows with the cube of the press time and reaches its good zone after about
// half a second: a random press lets go anywhere from well short of it to well past it.
constexpr float kMinHoldSeconds = 0.1f;
constexpr float kMaxHoldSeconds = 1.0f;
constexpr int kSliderLookFrames = 10;
constexpr int kRunStartFrames = 3 * kFramesPerSecond;

const LevelData* level() { return ACam::levelData(); }

// The first pair of the shoes table that lets the user drag his teammates' runs.
int runDragShoes() {
    for (const ShoesVO* shoes : ShoesConfProxy::instance().itemList())
        if (shoes->dragTeammate) return shoes->id;
    return 0;
}

// The teammate the first ball is for: the flagged one, else the one nearest the goal.
const GameObject* receiverOf(const GameSession& session) {
    const GameObject* best = nullptr;
    float nearest = 1e9f;
    for (size_t i = 1; i < session.teamMates.size(); ++i) {
        const GameObject* mate = session.teamMates[i].get();
        if (!mate) continue;
        if (mate->getComponent<TargetPlayerFlag>()) return mate;
        const float d = glm::length(KickPitch::kDoorPos - mate->transform().position());
        if (d < nearest) {
            nearest = d;
            best = mate;
        }
    }
    return best;
}

// A defender stands near the line of a ground pass from `from` to `to`.
bool laneBlocked(const GameSession& session, glm::vec3 from, glm::vec3 to) {
    const glm::vec2 a{from.x, from.z}, b{to.x, to.z};
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    if (length2 < 1e-6f) return false;
    for (const auto& e : session.enemeys) {
        const GameObject* defender = e.get();
        if (!defender) continue;
        const glm::vec3 at = defender->transform().position();
        const glm::vec2 p{at.x, at.z};
        const float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
        if (glm::length(p - (a + ab * t)) < kLaneWidth) return true;
    }
    return false;
}

DragPlayerDestination* markerOf(const GameObject& mate) {
    for (DragPlayerDestination* m : DragPlayerDestination::list)
        if (m->targetPlayer.get() == &mate) return m;
    return nullptr;
}

// No visible run-target marker is within reach of this ground point, so a press there is a
// kick drag.
bool clearOfMarkers(glm::vec3 ground) {
    for (const DragPlayerDestination* m : DragPlayerDestination::list) {
        if (!m->visible()) continue;
        const glm::vec3 d = ground - m->transform().position();
        if (glm::length(glm::vec2(d.x, d.z)) <= m->_colliderRadius) return false;
    }
    return true;
}

// The weakest or strongest club of the tables other than the user's.
int opponentOf(KeeperStrength strength, int myTeam) {
    int chosen = 0;
    float best = 0.0f;
    for (const auto& team : TeamsConfigProxy::instance().getTeamList()) {
        if (team->id == myTeam || team->id > kNationalTeamIds) continue;
        const float a = team->clampledAblity();
        const bool better = strength == KeeperStrength::Strong ? a > best : a < best;
        if (chosen == 0 || better) {
            chosen = team->id;
            best = a;
        }
    }
    return chosen;
}

std::string endReason(const GameSession& s) {
    const LevelData* l = level();
    if (l && l->isDribble()) return s.isWin() ? "dribbled through" : "tackled";
    if (s.isWin()) return "goal";
    if (s.holded) return "caught";
    if (s.dontCatchBall) return "no contact";
    if (s.hitKeeper) return "saved";
    if (s.hitDoor) return "post";
    if (s.hitPlayer || s.hitModel) return "blocked";
    return "wide";
}

// Records the referee's decision, `frame` frames after the last input; false while he has not
// decided.
bool decided(const GameSession* s, int frame, KickAttemptOutcome& out) {
    if (!s || !s->isEnd) return false;
    out.ended = true;
    out.won = s->isWin();
    out.reason = endReason(*s);
    out.framesAfterInput = frame;
    return true;
}

bool onScreen(glm::vec2 p) {
    return p.x > kScreenMargin && p.x < KickTestPlayer::kScreenWidth - kScreenMargin &&
           p.y > kScreenMargin && p.y < KickTestPlayer::kScreenHeight - kScreenMargin;
}

bool clearOfEdges(glm::vec2 p) {
    return p.x > kEdgeMargin && p.x < KickTestPlayer::kScreenWidth - kEdgeMargin &&
           p.y > kEdgeMargin && p.y < KickTestPlayer::kScreenHeight - kEdgeMargin;
}

// Moves one finger from `from` to `to`, a step a frame, and lifts it.
template <class Step>
bool dragFinger(Input& input, glm::vec2 from, glm::vec2 to, int frames, Step step) {
    input.pointerDown(0, from);
    if (!step()) return false;
    for (int i = 1; i <= frames; ++i) {
        input.pointerMove(0, from + (to - from) * (float(i) / float(frames)));
        if (!step()) return false;
    }
    input.pointerUp(0, to);
    return true;
}

// Where the kick is struck from: the ball, or the user's player when the first ball is still
// coming to him. A ball at rest, or a later kick (a teammate's, the ball at his feet), is struck
// where it lies.
glm::vec3 strikePoint(const GameSession& session, const GameObject& ball) {
    const glm::vec3 at = ball.transform().position();
    const LevelData* l = level();
    if (session.playerControlTime > 0 || (l && l->isBallStatic())) return at;
    const GameObject* kicker = session.teamMates.empty() ? nullptr : session.teamMates[0].get();
    if (!kicker) return at;
    const glm::vec3 feet = kicker->transform().position();
    return glm::length(feet - at) > 2.0f ? feet : at;
}

// The affine map from layout points to the ground as the drag reads a pointer, around a point.
class ScreenToGround {
public:
    static constexpr float kStep = 50.0f;  // layout points between the sampled pointers

    using Reading = std::function<glm::vec3(glm::vec2)>;
    ScreenToGround(const Reading& read, glm::vec2 at) : at_(at) {
        origin_ = ground(read(at));
        const glm::vec2 dx = ground(read(at + glm::vec2(kStep, 0))) - origin_;
        const glm::vec2 dy = ground(read(at + glm::vec2(0, kStep))) - origin_;
        perPoint_ = glm::mat2(dx / kStep, dy / kStep);
        inverse_ = glm::inverse(perPoint_);
    }
    glm::vec2 screenOf(glm::vec3 world) const { return at_ + inverse_ * (ground(world) - origin_); }
    glm::vec2 screenDelta(glm::vec3 worldDelta) const { return inverse_ * ground(worldDelta); }

private:
    static glm::vec2 ground(glm::vec3 p) { return {p.x, p.z}; }
    glm::vec2 at_;
    glm::vec2 origin_{0.0f};
    glm::mat2 perPoint_{1.0f};
    glm::mat2 inverse_{1.0f};
};

}  // namespace

KickTestPlayer::KickTestPlayer(std::vector<KickPlayCase> cases) : cases_(std::move(cases)) {}

uint64_t KickTestPlayer::attemptSeed(uint64_t runSeed, int attempt) {
    // Distinct, well spread seeds for neighbouring attempts (a 64-bit golden-ratio step).
    return runSeed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(attempt) * 0xBF58476D1CE4E5B9ull;
}

std::vector<KickAttemptOutcome> KickTestPlayer::run(uint64_t seed, int count) {
    std::vector<KickAttemptOutcome> outcomes;
    outcomes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count && !cases_.empty(); ++i)
        outcomes.push_back(play(i % static_cast<int>(cases_.size()), attemptSeed(seed, i)));
    return outcomes;
}

double KickTestPlayer::microsecondsPerFrame() const {
    return frames_ == 0 ? 0.0 : seconds_ * 1e6 / static_cast<double>(frames_);
}

KickAttemptOutcome KickTestPlayer::play(int caseIndex, uint64_t attemptSeed) {
    // Each attempt starts from the same process state, so it does not depend on those before.
    GlobalState::resetAll();
    Random::seed(attemptSeed);
    Engine engine;
    auto render = std::make_unique<NullRenderBackend>();
    render->setViewSize({kScreenWidth, kScreenHeight});
    engine.setRender(std::move(render));
    return playOn(caseIndex, engine);
}

KickAttemptOutcome KickTestPlayer::play(int caseIndex, uint64_t attemptSeed, Engine& engine) {
    GlobalState::resetAll();
    Random::seed(attemptSeed);
    return playOn(caseIndex, engine);
}

KickAttemptOutcome KickTestPlayer::playOn(int caseIndex, Engine& engine) {
    const KickPlayCase& c = cases_[static_cast<size_t>(caseIndex)];
    KickAttemptOutcome out;
    out.caseIndex = caseIndex;
    prepareCareer(c);
    KickSceneBuilder::build(engine);
    watch_.begin();
    if (c.source == KickLevelSource::League && c.kind == KickType::DRIBBLE) {
        dribble(engine, c, out);
        return out;
    }
    if (!waitForDrag(engine, out)) return out;

    // The first ball of a cross or a pass is for a teammate; every later one is a shot.
    const GameObject* receiver = nullptr;
    glm::vec3 to{0.0f};
    const LevelData* l = level();
    if (l && (l->isPass() || l->isCornor() || l->isSideLine()))
        receiver = receiverOf(*GameSession::instance);
    if (receiver) {
        to = receiver->transform().position();
        if (l->isPass()) to = sendRun(engine, c, *receiver, out);
        if (!out.finite) return out;
    }
    for (int n = 0; n < kMaxKicks; ++n) {
        if (!kick(engine, c, out, n == 0 ? receiver : nullptr, to)) return out;
        out.shot = true;
        if (!runToEnd(engine, out)) return out;
        if (!waitForDrag(engine, out)) return out;
    }
    out.reason = "too many shots";
    return out;
}

bool KickTestPlayer::kick(Engine& engine, const KickPlayCase& c, KickAttemptOutcome& out,
                          const GameObject* receiver, glm::vec3 to) {
    GameSession& session = *GameSession::instance;
    GameObject* ball = KickSceneObjects::ball();
    const glm::vec3 from = strikePoint(session, *ball);
    if (receiver) {
        const bool cross = !level()->isPass() || laneBlocked(session, from, to);
        return dragAndTap(engine, KickShotPolicy::pass(c.policy, from, to, cross), out);
    }
    const GameObject* keeper = KickSceneObjects::keeper();
    glm::vec3 keeperAt{0.0f};
    const bool keeperIn = keeper && keeper->activeInHierarchy();
    if (keeperIn) keeperAt = keeper->transform().position();
    const glm::vec3* keeperPos = keeperIn ? &keeperAt : nullptr;
    const LevelData* l = level();
    const bool wall = l && l->playerWallNum > 0 && session.playerControlTime == 0;
    const KickShotChoice shot = wall ? KickShotPolicy::overWall(c.policy, from, keeperPos)
                                     : KickShotPolicy::choose(c.policy, from, keeperPos);
    return dragAndTap(engine, shot, out);
}

glm::vec3 KickTestPlayer::sendRun(Engine& engine, const KickPlayCase& c, const GameObject& receiver,
                                  KickAttemptOutcome& out) {
    const glm::vec3 at = receiver.transform().position();
    DragPlayerDestination* marker = markerOf(receiver);
    if (!marker || !marker->visible()) return at;
    const ScreenToGround map([marker](glm::vec2 p) { return marker->getXZPoint(p); },
                             {kScreenWidth * 0.5f, kScreenHeight * 0.5f});
    glm::vec3 target = marker->fixEndPos(KickShotPolicy::runTarget(c.policy, at, kRunReach));
    const glm::vec2 from = map.screenOf(at);
    glm::vec2 to = map.screenOf(target);
    // A run the screen cannot show is shortened until it can.
    for (int i = 0; i < kRunShortenings && !onScreen(to); ++i) {
        target = at + (target - at) * 0.5f;
        to = map.screenOf(target);
    }
    if (!onScreen(from) || !onScreen(to)) return at;
    if (!dragFinger(engine.input(), from, to, kDragFrames, [&] { return step(engine, out); }))
        return at;
    if (!step(engine, out)) return at;
    return marker->haveTargetPos ? marker->_endPos : at;
}

void KickTestPlayer::prepareCareer(const KickPlayCase& c) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = c.season;
    career->round = c.round;
    const auto& leagues = LeagueConfProxy::instance().getLeagueVOList();
    const LeagueVO* league = &leagues.front();
    for (const LeagueVO& l : leagues)
        if (l.difficulty == c.leagueDifficulty) {
            league = &l;
            break;
        }
    career->myLeagueIndex = league->index;
    const auto& clubs = TeamsConfigProxy::instance().getInitTeamsInLeague(league->index);
    career->myTeam = clubs.empty() ? 1 : clubs.front()->id;
    // On a pass level the user sends the receiver's run before the pass: the shoes for it.
    if (c.source == KickLevelSource::League && c.kind == KickType::PASS) {
        if (const int shoes = runDragShoes()) {
            career->addItem(shoes);
            career->addUsingItem(shoes);
        }
    }
    CookieForLeague::setCurrentLeagueData(career);

    if (c.source == KickLevelSource::Academy) {
        GameSession::mode = GameMode::ACADEMY;
        AcademyLevelManager::reset();
        GameSession::setLevel(c.academyLevel);
        return;
    }
    // A career match against the chosen opponent, held still while its chance is played: the
    // keeper's strength is read from that opponent's ability.
    EncounterVO evo;
    evo.team1 = career->myTeam;
    evo.team2 = opponentOf(c.keeper, career->myTeam);
    evo.leagueIndex = league->index;
    auto* sim = createMatchObject()->getComponent<MatchSimulator>();
    sim->startMatch(evo.team1, evo.team2, evo.team1, evo);
    sim->paused = true;
    GameSession::mode = GameMode::LEAGUE;
    LevelDataCondition condition;
    condition.kickType = c.kind;
    LeagueLevelManager::generate(condition);
}

bool KickTestPlayer::step(Engine& engine, KickAttemptOutcome& out) {
    const auto begin = std::chrono::steady_clock::now();
    engine.step();
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++frames_;
    watch_.observe(engine);
    if (out.fault.empty() && watch_.fault()) out.fault = *watch_.fault();
    out.finite = watch_.finite();
    if (afterStep) afterStep(engine);
    return out.finite;
}

bool KickTestPlayer::waitForDrag(Engine& engine, KickAttemptOutcome& out) {
    for (int i = 0; i < kDragWaitFrames; ++i) {
        if (!step(engine, out)) return false;
        const GameSession* s = GameSession::instance;
        if (i >= kSetUpFrames && s && s->isFirstBallReady && !s->shooted &&
            engine.findObjectOfType<DragBallDirtection>())
            return true;
    }
    out.reason = "drag never taken";
    return false;
}

bool KickTestPlayer::dragAndTap(Engine& engine, const KickShotChoice& shot,
                                KickAttemptOutcome& out) {
    auto* drag = engine.findObjectOfType<DragBallDirtection>();
    // The pitch seen through the kick camera is flat, so screen to ground is affine: it is
    // measured through the drag's own reading of a pointer, and inverted to find the screen
    // points of the ball and of the drag's end.
    const ScreenToGround map([drag](glm::vec2 p) { return drag->groundPoint(p); },
                             {kScreenWidth * 0.5f, kScreenHeight * 0.5f});
    const glm::vec3 ballAt = KickSceneObjects::ball()->transform().position();
    const glm::vec3 pull = -shot.dir * (shot.power * drag->maxDragDis);
    const glm::vec2 delta = map.screenDelta(pull);
    glm::vec2 from = map.screenOf(ballAt);
    glm::vec2 to = from + delta;
    if (!clearOfEdges(to) || !clearOfEdges(from) || !clearOfMarkers(drag->groundPoint(from))) {
        // The same drag elsewhere: only its length and direction count. A drag longer than
        // the screen allows is as long as a finger can make it; a press on a teammate's run
        // marker would drag his run instead, so the drag moves off the markers.
        const glm::vec2 centre{kScreenWidth * 0.5f, kScreenHeight * 0.5f};
        glm::vec2 half = delta * 0.5f;
        const glm::vec2 room = centre - glm::vec2(kEdgeMargin);
        const float fit = std::min({1.0f, room.x / std::max(std::abs(half.x), 1e-3f),
                                    room.y / std::max(std::abs(half.y), 1e-3f)});
        half *= fit;
        from = centre - half;
        to = centre + half;
        for (float shift : {0.0f, -0.3f, 0.3f, -0.6f, 0.6f}) {
            const glm::vec2 off{0.0f, shift * room.y};
            if (clearOfMarkers(drag->groundPoint(from + off)) && clearOfEdges(from + off) &&
                clearOfEdges(to + off)) {
                from += off;
                to += off;
                break;
            }
        }
    }
    Input& input = engine.input();
    if (!dragFinger(input, from, to, kDragFrames, [&] { return step(engine, out); })) return false;

    TouchBallPanel* panel = nullptr;
    for (int i = 0; i < kOverlayWaitFrames && !panel; ++i) {
        if (!step(engine, out)) return false;
        panel = engine.findObjectOfType<TouchBallPanel>();
    }
    if (!panel) {
        out.reason = "drag cancelled";
        return false;
    }
    // A few frames for the enlarged ball to come in, then taps until one lands on it.
    for (int i = 0; i < kTapTries; ++i) {
        if (!step(engine, out)) return false;
        panel = engine.findObjectOfType<TouchBallPanel>();
        if (!panel || panel->clickedBall || GameSession::instance->shooted) return true;
        if (i < 3) continue;
        BigBall* big = panel->ball();
        const glm::vec2 centre{big->transform().localPosition()};
        const glm::vec2 at =
            panel->camera()->localToScreen(centre + shot.contact * big->ballRadius);
        input.pointerDown(0, at);
        if (!step(engine, out)) return false;
        input.pointerUp(0, at);
    }
    return true;  // the enlarged ball went by: the kicker missed it, which the referee judges
}

bool KickTestPlayer::runToEnd(Engine& engine, KickAttemptOutcome& out) {
    const int limit = static_cast<int>(kMaxSecondsAfterInput * kFramesPerSecond);
    bool inPlay = false;  // the shot has been in play
    for (int frame = 1; frame <= limit; ++frame) {
        if (!step(engine, out)) break;
        const GameSession* s = GameSession::instance;
        if (decided(s, frame, out)) return false;
        // A figure of the user's side took the ball on: the kick pauses for his shot.
        if (s && s->shooted) inPlay = true;
        if (s && inPlay && !s->shooted) return true;
    }
    out.reason = out.finite ? "not ended" : "non-number position";
    return false;
}

void KickTestPlayer::dribble(Engine& engine, const KickPlayCase& c, KickAttemptOutcome& out) {
    const int limit = static_cast<int>(kMaxSecondsAfterInput * kFramesPerSecond);
    const GameObject* ball = KickSceneObjects::ball();
    // The set-up places the ball in its first frames; the run is judged from there.
    for (int i = 0; i < kSetUpFrames; ++i)
        if (!step(engine, out)) return;
    const glm::vec3 start = ball ? ball->transform().position() : glm::vec3(0.0f);
    bool moved = false;
    for (int frame = 1; frame <= limit; ++frame) {
        if (!step(engine, out)) return;
        const GameSession* s = GameSession::instance;
        if (decided(s, frame, out)) return;
        if (ball && glm::length(ball->transform().position() - start) > kBallMoved) moved = true;
        // The run starts a frame after the set-up: one that has not started by now never will,
        // and a challenge that never starts is one the game does not play yet.
        if (!moved && !out.shot && frame == kRunStartFrames) {
            out.notBuilt = true;
            out.reason = "not built";
            return;
        }
        if (s && s->dribblingPaused) {
            out.shot = true;
            if (!pressSlider(engine, c, out)) return;
            frame = 0;  // the time after the last input starts again
        }
    }
    out.reason = "not ended";
}

bool KickTestPlayer::pressSlider(Engine& engine, const KickPlayCase& c, KickAttemptOutcome& out) {
    // A few frames to see the slider, then a new press (one held from before does not count).
    for (int i = 0; i < kSliderLookFrames; ++i)
        if (!step(engine, out)) return false;
    // Random lets go after a drawn time; aimed watches the bar and lets go as soon as the fill
    // shows inside the zone.
    const bool aimed = c.policy == KickAimPolicy::Aimed;
    const float hold = aimed ? kMaxHoldSeconds : Random::range(kMinHoldSeconds, kMaxHoldSeconds);
    Input& input = engine.input();
    const glm::vec2 at{kScreenWidth * 0.5f, kScreenHeight * 0.6f};
    input.pointerDown(0, at);
    const int frames = std::max(1, static_cast<int>(hold * kFramesPerSecond));
    for (int i = 0; i < frames; ++i) {
        if (!step(engine, out)) return false;
        const GameSession* s = GameSession::instance;
        if (!s || !s->dribblingPaused) break;  // the slider ran full and reported
        const DSlider* slider = engine.findObjectOfType<DSlider>();
        if (aimed && slider && slider->isSucess(slider->barValue())) break;
    }
    input.pointerUp(0, at);
    for (int i = 0; i < kSliderLookFrames; ++i) {
        if (!step(engine, out)) return false;
        const GameSession* s = GameSession::instance;
        if (!s || !s->dribblingPaused) return true;
    }
    out.reason = "slider did not report";
    return false;
}

}  // namespace brv
