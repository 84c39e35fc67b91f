#include "debug/autoplay/KickTestPlayer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <memory>

#include "career/league/EncounterVO.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "debug/autoplay/KickShotPolicy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/NullRender.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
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

bool finite(glm::vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool positionsFinite() {
    auto ok = [](const GameObject* o) { return !o || finite(o->transform().position()); };
    if (!ok(KickSceneObjects::ball()) || !ok(KickSceneObjects::keeper())) return false;
    const GameSession* session = GameSession::instance;
    if (!session) return true;
    for (const auto& f : session->teamMates)
        if (!ok(f.get())) return false;
    for (const auto& f : session->enemeys)
        if (!ok(f.get())) return false;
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
    if (s.isWin()) return "goal";
    if (s.holded) return "caught";
    if (s.dontCatchBall) return "no contact";
    if (s.hitKeeper) return "saved";
    if (s.hitDoor) return "post";
    if (s.hitPlayer || s.hitModel) return "blocked";
    return "wide";
}

bool clearOfEdges(glm::vec2 p) {
    return p.x > kEdgeMargin && p.x < KickTestPlayer::kScreenWidth - kEdgeMargin &&
           p.y > kEdgeMargin && p.y < KickTestPlayer::kScreenHeight - kEdgeMargin;
}

// Where the kick is struck from: the ball, or the user's player when the ball is still coming
// to him.
glm::vec3 strikePoint(const GameSession& session, const GameObject& ball) {
    const glm::vec3 at = ball.transform().position();
    const GameObject* kicker = session.teamMates.empty() ? nullptr : session.teamMates[0].get();
    if (!kicker) return at;
    const glm::vec3 feet = kicker->transform().position();
    return glm::length(feet - at) > 2.0f ? feet : at;
}

// The affine map from layout points to the ground as the drag reads a pointer, around a point.
class ScreenToGround {
public:
    static constexpr float kStep = 50.0f;  // layout points between the sampled pointers

    ScreenToGround(const DragBallDirtection& drag, glm::vec2 at) : at_(at) {
        origin_ = ground(drag.groundPoint(at));
        const glm::vec2 dx = ground(drag.groundPoint(at + glm::vec2(kStep, 0))) - origin_;
        const glm::vec2 dy = ground(drag.groundPoint(at + glm::vec2(0, kStep))) - origin_;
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
    const KickPlayCase& c = cases_[static_cast<size_t>(caseIndex)];
    // Each attempt starts from the same process state, so it does not depend on those before.
    GlobalState::resetAll();
    Random::seed(attemptSeed);
    KickAttemptOutcome out;
    out.caseIndex = caseIndex;
    Engine engine;
    auto render = std::make_unique<NullRenderBackend>();
    render->setViewSize({kScreenWidth, kScreenHeight});
    engine.setRender(std::move(render));
    prepareCareer(c);
    KickSceneBuilder::build(engine);
    if (!waitForDrag(engine, out)) return out;

    GameSession& session = *GameSession::instance;
    GameObject* ball = KickSceneObjects::ball();
    const GameObject* keeper = KickSceneObjects::keeper();
    glm::vec3 keeperAt{0.0f};
    if (keeper && keeper->activeInHierarchy()) keeperAt = keeper->transform().position();
    const KickShotChoice shot =
        KickShotPolicy::choose(c.policy, strikePoint(session, *ball),
                               keeper && keeper->activeInHierarchy() ? &keeperAt : nullptr);
    if (!dragAndTap(engine, shot, out)) return out;
    out.shot = true;
    runToEnd(engine, out);
    return out;
}

void KickTestPlayer::prepareCareer(const KickPlayCase& c) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = c.season;
    career->round = c.round;
    const LeagueVO& league = LeagueConfProxy::instance().getLeagueVOList().front();
    career->myLeagueIndex = league.index;
    const auto& clubs = TeamsConfigProxy::instance().getInitTeamsInLeague(league.index);
    career->myTeam = clubs.empty() ? 1 : clubs.front()->id;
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
    evo.leagueIndex = league.index;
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
    if (!positionsFinite()) out.finite = false;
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
    const ScreenToGround map(*drag, {kScreenWidth * 0.5f, kScreenHeight * 0.5f});
    const glm::vec3 ballAt = KickSceneObjects::ball()->transform().position();
    glm::vec2 from = map.screenOf(ballAt);
    const glm::vec3 pull = -shot.dir * (shot.power * drag->maxDragDis);
    glm::vec2 to = from + map.screenDelta(pull);
    if (!clearOfEdges(to) || !clearOfEdges(from)) {
        // The same drag about the middle of the screen: only its length and direction count.
        // A drag longer than the screen allows is as long as a finger can make it.
        const glm::vec2 centre{kScreenWidth * 0.5f, kScreenHeight * 0.5f};
        glm::vec2 half = (to - from) * 0.5f;
        const glm::vec2 room = centre - glm::vec2(kEdgeMargin);
        const float fit = std::min({1.0f, room.x / std::max(std::abs(half.x), 1e-3f),
                                    room.y / std::max(std::abs(half.y), 1e-3f)});
        half *= fit;
        from = centre - half;
        to = centre + half;
    }
    Input& input = engine.input();
    input.pointerDown(0, from);
    if (!step(engine, out)) return false;
    for (int i = 1; i <= kDragFrames; ++i) {
        input.pointerMove(0, from + (to - from) * (float(i) / float(kDragFrames)));
        if (!step(engine, out)) return false;
    }
    input.pointerUp(0, to);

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

void KickTestPlayer::runToEnd(Engine& engine, KickAttemptOutcome& out) {
    const int limit = static_cast<int>(kMaxSecondsAfterInput * kFramesPerSecond);
    for (int frame = 1; frame <= limit; ++frame) {
        if (!step(engine, out)) break;
        const GameSession* s = GameSession::instance;
        if (s && s->isEnd) {
            out.ended = true;
            out.won = s->isWin();
            out.reason = endReason(*s);
            out.framesAfterInput = frame;
            return;
        }
    }
    out.reason = out.finite ? "not ended" : "non-number position";
}

}  // namespace brv
