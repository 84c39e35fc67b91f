#include <gtest/gtest.h>

#include "KeeperField.hpp"
#include "engine/core/Random.hpp"

namespace brv::test {
namespace {

// A corner-camera level of the challenge table: the keeper takes no stand point there.
constexpr int kCornerLevel = 6;

// A cross from the left dropping to head height 4.4 m from a keeper on his line; he comes out
// for it only when one of the kicker's side is nearer to the ball than he is.
TEST(KeeperComeOut, HeComesOutForAHighBallOnlyWhenAMateOfTheKickerIsNearerToIt) {
    const glm::vec2 drop{-3.0f, 46.65f};  // where he aims: the drop point, 0.65 m nearer goal
    for (bool mateNearer : {true, false}) {
        SCOPED_TRACE(mateNearer);
        Random::seed(6);
        GameSession::setLevel(kCornerLevel);
        const glm::vec3 start{0, 0, 49.9f};
        KeeperField k(start);
        if (mateNearer) {
            GameObject* mate = k.f.engine.createObject("mate");
            mate->transform().setPosition({-12.5f, 0, 45});
            k.f.session->teamMates.emplace_back(mate);
        }
        k.shoot({-14, 0.3f, 45}, {-3, 2.45f, 46}, 1.6f);
        k.run(1.5f);
        const float gained = glm::distance(glm::vec2(start.x, start.z), drop) -
                             glm::distance(glm::vec2(k.at().x, k.at().z), drop);
        if (mateNearer) {
            EXPECT_GT(gained, 1.0f) << k.trail();
        } else {
            EXPECT_LT(std::abs(gained), 0.2f) << k.trail();
        }
    }
}

}  // namespace
}  // namespace brv::test
