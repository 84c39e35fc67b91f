#pragma once
// A career match with no window: the small world, a career scene and a kick scene whose
// referee is a test double that plays each attempt a few frames long with a scripted result.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "career/support/SmallWorld.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "match/feed/RefreshMatchViewManager.hpp"
#include "match/kick/KickSceneLink.hpp"
#include "match/simulator/MatchObject.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv::test {

using Script = std::function<PlayerControlResultVO(const LevelDataCondition&, MatchSimulator&)>;

struct KickLog {
    std::vector<LevelDataCondition> conditions;
    int sessionResets = 0;
    Script script;
    PlayerControlResultVO pending;
    std::vector<int> replayMinutes;  // as the match gave them for the replays
};

// The kick scene's referee: hands the result back after a short attempt, then leaves.
class RefereeDouble : public Component {
public:
    explicit RefereeDouble(KickLog& log) : log_(log) {}
    void update() override {
        if (++frames_ < kAttemptFrames) return;
        MatchSimulator* sim = MatchSimulator::instance();
        if (!sim || done_) return;
        done_ = true;
        const LevelDataCondition& level = log_.conditions.back();
        if (isShot(level.kickType))
            log_.replayMinutes.push_back(sim->addReplay(
                nullptr, log_.pending.isGoal, !log_.pending.isWin, log_.pending.isAssist));
        sim->onPlayerOprateDone(log_.pending);
        engine().loadScene("LeagueScene");
    }

private:
    static constexpr int kAttemptFrames = 5;
    KickLog& log_;
    int frames_ = 0;
    bool done_ = false;
};

class KickDouble final : public KickSceneLink {
public:
    explicit KickDouble(KickLog& log) : log_(log) {}
    void initSession() override { ++log_.sessionResets; }
    void startAttempt(const LevelDataCondition& condition) override {
        log_.conditions.push_back(condition);
        log_.pending = log_.script(condition, *MatchSimulator::instance());
        Engine::current().loadScene("KickScene");
    }

private:
    KickLog& log_;
};

inline PlayerControlResultVO scored() {
    PlayerControlResultVO r;
    r.isWin = r.isGoal = true;
    return r;
}

inline PlayerControlResultVO missed() { return PlayerControlResultVO(); }

class MatchFixture : public testing::Test {
protected:
    MatchFixture() {
        world.career->season = 4;
        world.career->round = 5;
        engine.defineScene("LeagueScene", [](Engine&) {});
        engine.defineScene("KickScene", [this](Engine& e) {
            e.createObject("Referee")->addComponent<RefereeDouble>(kicks);
        });
        engine.loadScene("LeagueScene");
        engine.step();
        KickSceneLink::install(std::make_unique<KickDouble>(kicks));
        kicks.script = [](const LevelDataCondition&, MatchSimulator&) { return missed(); };
    }
    // Owns the shoes and puts them on.
    void wear(std::initializer_list<int> ids) {
        for (int id : ids) {
            world.career->addItem(id);
            world.career->addUsingItem(id);
        }
    }
    static constexpr int kDefenceShoes = 12;  // shipped pairs with one effect each
    static constexpr int kAttackShoes = 16;

    MatchSimulator& start(const EncounterVO& evo, int myTeam, uint64_t seed) {
        Random::seed(seed);
        match = createMatchObject();
        sim = match->getComponent<MatchSimulator>();
        feed = match->getComponent<RefreshMatchViewManager>();
        sim->startMatch(evo.team1, evo.team2, myTeam, evo);
        return *sim;
    }
    // Plays the running part to its end; false when it did not end within the limit.
    bool playPart() {
        return engine.runUntil([this] { return !sim->isRunning(); }, kPartLimitSeconds);
    }
    static EncounterVO league(int team1, int team2) {
        EncounterVO evo;
        evo.team1 = team1;
        evo.team2 = team2;
        evo.leagueIndex = "12_1";
        return evo;
    }

    static constexpr float kPartLimitSeconds = 600.0f;
    // The shipped cup table, for a knockout round of a real cup.
    SmallWorld world{SmallWorld::twoLeagues(), std::nullopt};
    Engine& engine = world.engine;
    KickLog kicks;
    GameObject* match = nullptr;
    MatchSimulator* sim = nullptr;
    RefreshMatchViewManager* feed = nullptr;
};

}  // namespace brv::test
