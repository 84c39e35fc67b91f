#pragma once
// The kick scene as the match sees it, for tests of the career screens: each attempt loads
// "KickScene", lasts a few frames (or until the test lets it end) and hands back the result a
// script gives, with a replay for shots, then loads "LeagueScene" again, as the kick scene's
// referee does. Works with whatever the two scenes build.
//
//     test::KickScript kicks;
//     kicks.result = [](const LevelDataCondition&, MatchSimulator& m) { return test::goal(); };
//     test::ScriptedKickScene::install(kicks);

#include <functional>
#include <memory>
#include <vector>

#include "data/match/KickType.hpp"
#include "data/match/PlayerControlResultVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "match/kick/KickSceneLink.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv::test {

inline PlayerControlResultVO goal() {
    PlayerControlResultVO r;
    r.isWin = r.isGoal = true;
    return r;
}

inline PlayerControlResultVO miss() { return PlayerControlResultVO(); }

struct KickScript {
    using Result = std::function<PlayerControlResultVO(const LevelDataCondition&, MatchSimulator&)>;
    Result result = [](const LevelDataCondition&, MatchSimulator&) { return miss(); };
    int frames = 5;     // frames of the kick scene per attempt
    bool hold = false;  // while set, an attempt in the kick scene does not end
    std::vector<LevelDataCondition> attempts;
    int sessionResets = 0;
};

// Plays one attempt once the kick scene is up; kept across the scene loads it causes.
class ScriptedReferee : public Component {
public:
    ScriptedReferee(KickScript& script, LevelDataCondition level)
        : script_(script), level_(level) {}

    void update() override {
        if (done_ || engine().activeScene() != "KickScene") return;
        if (++frames_ < script_.frames || script_.hold) return;
        done_ = true;
        if (MatchSimulator* sim = MatchSimulator::instance()) {
            PlayerControlResultVO res = script_.result(level_, *sim);
            if (isShot(level_.kickType))
                sim->addReplay(nullptr, res.isGoal, !res.isWin, res.isAssist);
            sim->onPlayerOprateDone(res);
        }
        engine().loadScene("LeagueScene");
        engine().destroy(&gameObject());
    }

private:
    KickScript& script_;
    LevelDataCondition level_;
    int frames_ = 0;
    bool done_ = false;
};

class ScriptedKickScene final : public KickSceneLink {
public:
    explicit ScriptedKickScene(KickScript& script) : script_(script) {}
    static void install(KickScript& script) {
        KickSceneLink::install(std::make_unique<ScriptedKickScene>(script));
    }

    void initSession() override { ++script_.sessionResets; }
    void startAttempt(const LevelDataCondition& condition) override {
        script_.attempts.push_back(condition);
        GameObject* referee = GameObject::create("ScriptedReferee");
        referee->dontDestroyOnLoad();
        referee->addComponent<ScriptedReferee>(script_, condition);
        // The stand-in plays no situation: the road under test is the career's, so the scene
        // it loads holds nothing but the scripted referee.
        Engine::current().defineScene("KickScene", [](Engine&) {});
        Engine::current().loadScene("KickScene");
    }

private:
    KickScript& script_;
};

}  // namespace brv::test
