#pragma once
// A kick scene reduced to what figures stand on: the pitch's colliders with its named layers,
// a session, the cached scene objects and a drawing-free renderer.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/services/Resources.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/stadium/PitchColliders.hpp"
#include "support/AssetsDir.hpp"

namespace brv::test {

struct FigureScene : testing::Test {
    Engine engine;
    GameSession* session = nullptr;

    FigureScene() {
        Resources::install(std::make_unique<FolderResources>(test::assetsDir()));
        engine.setRender(std::make_unique<NullRenderBackend>());
        engine.createObject("kickScene")->addComponent<KickSceneObjects>();
        session = engine.createObject("session")->addComponent<GameSession>();
        PitchColliders::build();
    }
};

}  // namespace brv::test
