/*
 * Creates one object whose LeagueSceneInit component starts the career scene.
 */
#include "app/scenes/LeagueScene.hpp"

#include "engine/core/Engine.hpp"
#include "ui/league/LeagueSceneInit.hpp"

namespace brv {

void LeagueScene::build(Engine& engine) {
    engine.createObject("LeagueSceneInit")->addComponent<LeagueSceneInit>();
}

}  // namespace brv
