#include <gtest/gtest.h>

#include <cstdio>

#include "KeeperField.hpp"
#include "data/config/GlobalSetting.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/keeper/GoToPostAI.hpp"
#include "kick/ai/keeper/KeeperHappyAI.hpp"
#include "kick/ai/keeper/KeeperHoldBallAI.hpp"
#include "kick/ai/keeper/KeeperKneeSlideAI.hpp"
#include "kick/ai/keeper/KeeperSadAI.hpp"

namespace brv::test {
namespace {

struct Shot {
    glm::vec3 from, target;
    float seconds;
};

// Shots from 12 to 24 m out at targets inside the goal mouth, at 14 to 26 m/s.
std::vector<Shot> seededShots(unsigned seed, int count) {
    SeededDraw draw(seed);
    std::vector<Shot> shots;
    for (int i = 0; i < count; ++i) {
        const float out = draw(12.0f, 24.0f);
        const glm::vec3 from{draw(-8.0f, 8.0f), KickPhysics::kBallRadius + 0.1f, 50.5f - out};
        const glm::vec3 target{draw(-3.4f, 3.4f), draw(0.3f, 2.6f), 50.5f};
        shots.push_back({from, target, glm::distance(from, target) / draw(14.0f, 26.0f)});
    }
    return shots;
}

struct Tally {
    int goals = 0, caught = 0, dives = 0;
};

// Each shot on a fresh pitch; after it the keeper must be back in his main state, holding the
// ball or cheering a lost attempt, and nothing may be not-a-number.
Tally play(const std::vector<Shot>& shots, float reactMultiplier) {
    Tally t;
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        Random::seed(1000 + i);
        GlobalSetting::keeperReactMultiper = reactMultiplier;
        KeeperField k;
        k.shoot(shots[i].from, shots[i].target, shots[i].seconds);
        k.run(3.0f, [&] { return k.f.decided(); });
        if (k.f.session->isWin()) ++t.goals;
        if (k.f.session->holded) ++t.caught;
        if (k.saw("KeeperFly") || k.saw("KeeperSave") || k.saw("KeeperJump")) ++t.dives;
        // Play on after the decision, as the scene does until the referee closes it.
        k.run(5.0f);
        const bool settled = k.stateAs<KeeperAI>() || k.stateAs<KeeperHoldBallAI>() ||
                             k.stateAs<KeeperHappyAI>() || k.stateAs<KeeperSadAI>() ||
                             k.stateAs<KeeperKneeSlideAI>() || k.stateAs<GoToPostAI>();
        EXPECT_TRUE(settled) << "stuck in " << KeeperField::nameOf(k.state()) << ": " << k.trail();
    }
    return t;
}

TEST(KeeperSaveRate, AQuickKeeperSavesClearlyMoreOfTheSameShotsThanASlowOne) {
    const auto shots = seededShots(77, 60);
    const Tally quick = play(shots, 0.3f);
    const Tally usual = play(shots, 1.0f);
    const Tally slow = play(shots, 2.0f);
    const float n = static_cast<float>(shots.size());
    for (auto [name, t] : {std::pair{"quick", quick}, {"usual", usual}, {"slow", slow}})
        std::printf("keeper saves, %s: %.0f%% of %zu shots (caught %d, leapt %d)\n", name,
                    100.0f * (n - t.goals) / n, shots.size(), t.caught, t.dives);
    EXPECT_GE(slow.goals - quick.goals, 8) << "quick " << quick.goals << ", slow " << slow.goals;
}

}  // namespace
}  // namespace brv::test
