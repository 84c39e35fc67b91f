#pragma once
// The whole kick scene as the game builds it, without a window, for a career in its first
// season: the level generated last is the one it plays.

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/render/NullRender.hpp"
#include "kick/level/LeagueCareer.hpp"
#include "kick/setup/KickSceneBuilder.hpp"

namespace brv::test {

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
