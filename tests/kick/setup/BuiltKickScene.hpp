#pragma once
// The whole kick scene as the game builds it, without a window, for a career in its first
// season: the level generated last is the one it plays.

#include <memory>

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/NullRender.hpp"
#include "kick/setup/KickSceneBuilder.hpp"

namespace brv::test {

// A career in the first league, five rounds into its first season.
inline void leagueCareer() {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = 1;
    career->round = 5;
    career->myLeagueIndex = LeagueConfProxy::instance().getLeagueVOList().front().index;
    CookieForLeague::setCurrentLeagueData(career);
}

struct BuiltKickScene {
    Engine engine;
    BuiltKickScene() {
        auto render = std::make_unique<NullRenderBackend>();
        render->setViewSize({540.0f, 960.0f});  // portrait, as the cameras are posed for
        engine.setRender(std::move(render));
        KickSceneBuilder::build(engine);
    }
};

}  // namespace brv::test
