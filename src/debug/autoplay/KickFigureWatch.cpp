#include "debug/autoplay/KickFigureWatch.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"

namespace brv {
namespace {

// Figures can be added after the set-up (the dribbling challenge makes its defenders), so the
// list is looked up again now and then: a scene walk every frame would cost more than a frame.
constexpr int kRefreshEvery = 30;

bool isFinite(glm::vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// "brv::KeeperAI" for the type, without the namespace.
std::string className(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    auto it = names.find(type);
    if (it != names.end()) return it->second;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
        name = name.substr(colons + 2);
    return names.emplace(type, name).first->second;
}

}  // namespace

const std::set<std::string>& KickFigureWatch::passingStates() {
    static const std::set<std::string> states = {
        // a defender's challenges and flinches
        "SlideTacleAI", "SlideTacleAIForDribbling", "EnemeyPlayerJumpAI", "EnemeyPlayerJumpTacleAI",
        "EnemeyPlayerJumpedAI", "EnemeyPlayerTacleBallAI", "EnemeyPlayerTaclePlayerlAI",
        "FlyTacleAI", "SuddenRotateAI", "AvoidBallAI", "PainAI",
        // a clearance, and a wall player's jump once the kick is in play
        "KickBallOutAI", "PlayerWallAI",
        // the keeper's leaps and his late reaction
        "KeeperFlyHighAI", "KeeperFlyMiddleAI", "KeeperFlyLowAI", "KeeperJumpBackAI",
        "KeeperSaveBackAI", "KeeperJumpUpAI", "KeeperSaveLowAI", "KeeperLateAI",
        // a figure knocked off balance
        "PlayerStagger"};
    return states;
}

std::string KickFigureWatch::stateOf(const GameObject& figure) {
    for (BaseAI* ai : figure.getComponents<BaseAI>())
        if (!ai->replaced()) return className(typeid(*ai));
    return "";
}

void KickFigureWatch::begin() {
    tracks_.clear();
    frame_ = 0;
    fault_.reset();
    finite_ = true;
}

void KickFigureWatch::refreshFigures(Engine& engine) {
    for (APlayer* body : engine.findObjectsOfType<APlayer>()) {
        GameObject* figure = &body->gameObject();
        bool known = false;
        for (const Track& t : tracks_) known = known || t.figure.get() == figure;
        if (!known) tracks_.push_back({figure, "", 0.0f});
    }
}

void KickFigureWatch::observe(Engine& engine) {
    if (frame_++ % kRefreshEvery == 0) refreshFigures(engine);
    const GameSession* session = GameSession::instance;
    const bool inPlay = session && session->shooted && engine.clock().timeScale > 0.0f;
    const float step = engine.clock().deltaTime;
    const float playStep = inPlay ? step : 0.0f;
    if (const GameObject* ball = KickSceneObjects::ball();
        ball && !isFinite(ball->transform().position())) {
        finite_ = false;
        fail("the ball's position is not a number");
    }
    for (Track& t : tracks_) check(t, step, playStep);
}

void KickFigureWatch::check(Track& t, float step, float playStep) {
    const GameObject* figure = t.figure.get();
    if (!figure || !figure->activeInHierarchy()) return;
    const glm::vec3 at = figure->transform().position();
    if (!isFinite(at)) {
        finite_ = false;
        fail(fmt::format("{}: position not a number in {}", figure->name(), t.state));
        return;
    }
    // A landing presses the feet into the ground for a physics step before the contact
    // pushes them out; feet that stay down have sunk.
    t.sunkTime = at.y < -kSunkDepth ? t.sunkTime + step : 0.0f;
    if (t.sunkTime > kSunkFor)
        fail(fmt::format("{}: feet {:.2f} m below the ground in {}", figure->name(), -at.y,
                         t.state));
    std::string state = stateOf(*figure);
    if (state != t.state) {
        t.state = std::move(state);
        t.playTime = 0.0f;
        if (!t.state.empty()) entered_.insert(t.state);
        return;
    }
    t.playTime += playStep;
    if (t.playTime > kPassingBudget && passingStates().count(t.state))
        fail(fmt::format("{}: {:.1f} s of play in {}", figure->name(), t.playTime, t.state));
}

void KickFigureWatch::fail(std::string what) {
    if (!fault_) fault_ = std::move(what);
}

}  // namespace brv
