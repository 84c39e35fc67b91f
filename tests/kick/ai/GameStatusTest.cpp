// The coordinator on a small scene: who is nearest to the ball on each side, and which
// teammate each defender marks.
#include <gtest/gtest.h>

#include <vector>

#include "../ball/KickField.hpp"
#include "kick/ai/status/GameStatus.hpp"

namespace brv::test {
namespace {

constexpr glm::vec3 kBallSpot{0.0f, 0.22f, 20.0f};

struct Coordinator : KickField {
    std::vector<GameObject*> mates, defenders;

    GameObject* figure(const char* name, glm::vec3 at) {
        GameObject* o = engine.createObject(name);
        o->transform().setPosition(at);
        return o;
    }
    // Lists the figures with the session, as the scene set-up does, and starts the coordinator.
    GameStatus* start(const std::vector<glm::vec3>& mateSpots,
                      const std::vector<glm::vec3>& defenderSpots) {
        place(kBallSpot);
        for (glm::vec3 p : mateSpots) mates.push_back(figure("mate", p));
        for (glm::vec3 p : defenderSpots) defenders.push_back(figure("defender", p));
        for (GameObject* m : mates) session->teamMates.emplace_back(m);
        for (GameObject* d : defenders) session->enemeys.emplace_back(d);
        auto* status = engine.createObject("status")->addComponent<GameStatus>();
        engine.runFrames(1);
        return status;
    }
    int targetOf(const GameStatus& s, int defender) const {
        const GameObject* t = s.getFollowTarget(defenders[static_cast<size_t>(defender)]);
        if (!t) return -1;
        if (t == ballObject) return kBall;
        for (size_t i = 0; i < mates.size(); ++i)
            if (mates[i] == t) return static_cast<int>(i);
        return -3;
    }
    static constexpr int kBall = -2;
};

struct PairingCase {
    const char* name;
    std::vector<glm::vec3> mates, defenders;
    std::vector<int> targets;  // per defender: a mate's index, kBall, or -1 for none
};

TEST(GameStatus, EveryTickPairsEachDefenderWithTheTeammateItMarks) {
    constexpr int ball = Coordinator::kBall;
    const PairingCase cases[] = {
        {"a lone defender follows the ball", {{0, 0, 30}, {4, 0, 25}}, {{1, 0, 31}}, {ball}},
        // The nearer one in the greedy pass, the other in the spreading pass.
        {"two defenders share one teammate", {{0, 0, 30}}, {{5, 0, 35}, {1, 0, 31}}, {0, 0}},
        {"a third defender finds nobody",
         {{0, 0, 30}},
         {{1, 0, 31}, {2, 0, 32}, {3, 0, 33}},
         {0, 0, -1}},
        {"no teammates, no targets", {}, {{1, 0, 31}, {2, 0, 32}}, {-1, -1}},
        // Crosswise: each defender takes the teammate on its own side.
        {"nearest pairs first", {{-5, 0, 30}, {5, 0, 30}}, {{4, 0, 31}, {-4, 0, 31}}, {1, 0}},
        // Two pairs in the greedy pass, then the cursor spreads the rest over both.
        {"the rest spread in turn",
         {{-5, 0, 30}, {5, 0, 30}},
         {{-5, 0, 31}, {5, 0, 31}, {0, 0, 40}, {0, 0, 41}},
         {0, 1, 0, 1}},
    };
    for (const PairingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Coordinator f;
        GameStatus* status = f.start(c.mates, c.defenders);
        for (size_t d = 0; d < c.defenders.size(); ++d)
            EXPECT_EQ(f.targetOf(*status, static_cast<int>(d)), -1) << "before the first tick";
        f.engine.runFor(GameStatus::kTick + 0.02f);
        for (size_t d = 0; d < c.defenders.size(); ++d)
            EXPECT_EQ(f.targetOf(*status, static_cast<int>(d)), c.targets[d]) << "defender " << d;
        if (!c.mates.empty()) {
            int followers = 0;
            for (GameObject* m : f.mates) followers += status->getFollowdNum(m);
            int expected = 0;
            for (int t : c.targets) expected += t >= 0;
            EXPECT_EQ(followers, expected);
        }
    }
}

TEST(GameStatus, OrdersTeammatesByDistanceAndDefendersByWhereTheBallIsGoing) {
    Coordinator f;
    GameStatus* status = f.start({{0, 0, 40}, {0, 0, 22}},
                                 // Behind the ball but nearest; beside it; far ahead on its way.
                                 {{0, 0, 18}, {1.5f, 0, 20}, {0, 0, 30}});
    f.body->setVelocity({0, 0, 10});
    status->sortAndAssign();
    EXPECT_EQ(status->getNearBallFriendOrder(f.mates[1]), 0);
    EXPECT_EQ(status->getNearBallFriendOrder(f.mates[0]), 1);
    EXPECT_EQ(status->getNearBallFriendOrder(f.ballObject), -1);
    EXPECT_EQ(status->getNearBallEnemeyOrder(f.defenders[2]), 0);
    EXPECT_EQ(status->getNearBallEnemeyOrder(f.defenders[1]), 1);
    EXPECT_EQ(status->getNearBallEnemeyOrder(f.defenders[0]), 2);
    // Straight ahead on the path nearly 0 (the ball's height apart), straight behind (2d)^2.
    EXPECT_NEAR(status->getForecastDis(f.defenders[2]), 0.05f, 0.01f);
    EXPECT_NEAR(status->getForecastDis(f.defenders[0]), 16.0f, 0.25f);

    // At rest every forecast is undefined: the defenders keep the order they have.
    f.body->setVelocity(glm::vec3(0.0f));
    EXPECT_TRUE(std::isnan(status->getForecastDis(f.defenders[0])));
    std::swap(status->enemeys[0], status->enemeys[2]);
    const auto before = status->enemeys;
    status->sortAndAssign();
    EXPECT_TRUE(status->enemeys == before);
}

TEST(GameStatus, StaysOffInAReplay) {
    Coordinator f;
    GameSession::isReplay = true;
    GameStatus* status = f.start({{0, 0, 30}}, {{1, 0, 31}});
    f.engine.runFor(0.3f);
    GameSession::isReplay = false;
    EXPECT_FALSE(status->enabled());
    EXPECT_EQ(status->getFollowTarget(f.defenders[0]), nullptr);
    EXPECT_TRUE(status->enemeys.empty());
}

}  // namespace
}  // namespace brv::test
