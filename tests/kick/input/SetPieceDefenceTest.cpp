// A free kick against a wall and a corner against the near-post defender, played with the
// finger through the whole scene: the attempt is decided, and no defender is left in his
// set-piece state, stuck in a challenge, sunk in the ground or lost to a bad number.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "../ai/StateTrail.hpp"
#include "KickInputScene.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/defender/PlayerStandNearPostAI.hpp"
#include "kick/ai/defender/PlayerWallAI.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/scene/KickPitch.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// The first challenge level that passes the test; -1 when the table has none.
int challengeLevel(const std::function<bool(const LevelData&)>& wanted) {
    GameSession::mode = GameMode::CHALLANGE;
    for (int n = 1; n <= 60; ++n) {
        const auto l = LevelManager::instance().getDataByLevel(n);
        if (l && wanted(*l)) return n;
    }
    return -1;
}

// States a defender may rest in once the attempt has been decided.
const std::set<std::string> kSettled = {"EnemeyPlayerAI",      "EnemeyPlayerWallJumpedAI",
                                        "EnemeyPlayerHappyAI", "EnemeyPlayerSadAI",
                                        "EnemeyPlayerWaitAI",  "PlayerRestAI"};

struct SetPiece {
    KickInputScene s;
    std::vector<GameObject*> defenders;
    std::vector<StateTrail> trails;
    float lowest = 0.0f;

    explicit SetPiece(int level) : s(level) {
        for (const auto& e : s.session().enemeys)
            if (GameObject* d = e.get()) defenders.push_back(d);
        trails.resize(defenders.size());
        note();
    }
    static BaseAI* stateOf(GameObject* d) {
        for (auto* c : d->getComponents<BaseAI>())
            if (!c->replaced()) return c;
        return nullptr;
    }
    void note() {
        for (size_t i = 0; i < defenders.size(); ++i) {
            trails[i].noteState(stateOf(defenders[i]));
            const glm::vec3 p = defenders[i]->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            lowest = std::min(lowest, p.y);
        }
    }
    // A drag from the ball away from a point before the goal mouth (so the kick goes toward
    // it), a tap on the enlarged ball, and play to the decision and 3 s past it; false when
    // it is not decided within 30 s of play.
    bool play(float points, glm::vec2 tap) {
        Camera* cam = InitScene::instance->enableCam()->camera();
        const glm::vec2 at = s.ballOnScreen();
        const glm::vec2 goal{cam->worldToScreenPoint(KickPitch::kDoorPos - glm::vec3(0, 0, 3))};
        s.drag(at, at + glm::normalize(at - goal) * points);
        s.engine.runFrames(30);
        EXPECT_NE(s.panel(), nullptr) << "the drag was taken";
        if (!s.panel()) return false;
        s.tapAt(s.onBigBall(tap));
        // The decided attempt reloads the scene, which this bare engine does not hold.
        LogCapture log;
        int after = -1;
        for (int i = 0; i < 60 * 30; ++i) {
            s.engine.step();
            note();
            const bool decided = s.session().isWin() || s.session().isLose();
            if (decided && after < 0) after = 0;
            if (after >= 0 && ++after > 180) break;
        }
        for (const std::string& e : log.errors)
            EXPECT_NE(e.find("no scene named"), std::string::npos) << e;
        return after > 180;
    }
    std::string trails_() const {
        std::string t;
        for (const auto& tr : trails) t += "[" + tr.trail() + "] ";
        return t;
    }
};

TEST(SetPieceDefence, AFreeKickIntoTheWallOrOverItIsDecidedAndTheWallPlaysOn) {
    const int level =
        challengeLevel([](const LevelData& l) { return l.isBallStatic() && l.playerWallNum >= 2; });
    ASSERT_GT(level, 0) << "the table has a free kick with a wall";
    struct Kick {
        const char* name;
        float points;
        glm::vec2 tap;
        bool byWall;  // the wall meets the ball
    } kicks[] = {
        {"low and hard into the wall", 260, {0.0f, 0.6f}, true},
        {"lifted over it", 200, {0.0f, -0.7f}, false},
        {"soft", 90, {0.2f, 0.0f}, true},
    };
    for (const Kick& k : kicks) {
        for (uint64_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(k.name) + " seed " + std::to_string(seed));
            Random::seed(seed);
            SetPiece p(level);
            int walls = 0;
            for (GameObject* d : p.defenders) walls += d->getComponent<PlayerWallAI>() != nullptr;
            ASSERT_GE(walls, 2);
            ASSERT_TRUE(p.play(k.points, k.tap)) << p.trails_();
            for (size_t i = 0; i < p.defenders.size(); ++i) {
                const std::string last = p.trails[i].seen.back();
                EXPECT_EQ(kSettled.count(last), 1u) << p.trails_();
            }
            EXPECT_GT(p.lowest, -0.1f);
            GameObject* last = p.s.session().lastHitBallPlayer.get();
            bool byWall = false;
            for (size_t i = 0; i < p.defenders.size(); ++i)
                byWall =
                    byWall || (p.defenders[i] == last && p.trails[i].seen[0] == "PlayerWallAI");
            EXPECT_EQ(byWall, k.byWall) << "the wall met the ball";
        }
    }
}

TEST(SetPieceDefence, ACornerIsDecidedAndTheNearPostDefenderJoinsPlay) {
    const int level = challengeLevel([](const LevelData& l) { return l.isCornor(); });
    ASSERT_GT(level, 0) << "the table has a corner";
    // The corner's ball shows near the bottom of the screen: short drags stay on it.
    for (float points : {60.0f, 100.0f}) {
        SCOPED_TRACE(points);
        Random::seed(3);
        SetPiece p(level);
        GameObject* post = nullptr;
        for (GameObject* d : p.defenders)
            if (d->getComponent<PlayerStandNearPostAI>()) post = d;
        ASSERT_NE(post, nullptr);
        ASSERT_TRUE(p.play(points, {0.0f, -0.3f})) << p.trails_();
        for (size_t i = 0; i < p.defenders.size(); ++i)
            EXPECT_EQ(kSettled.count(p.trails[i].seen.back()), 1u) << p.trails_();
        EXPECT_GT(p.lowest, -0.1f);
    }
}

}  // namespace
}  // namespace brv::test
