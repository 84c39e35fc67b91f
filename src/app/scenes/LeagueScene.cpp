#include "app/scenes/LeagueScene.hpp"

namespace brv {

// TODO: build the scene's objects and open its first screen.
void LeagueScene::build(Engine& /*engine*/) {}

}  // namespace brv
