#include "app/scenes/KickScene.hpp"

namespace brv {

// TODO: build the scene's objects and open its first screen.
void KickScene::build(Engine& /*engine*/) {}

}  // namespace brv
