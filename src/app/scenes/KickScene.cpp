#include "app/scenes/KickScene.hpp"

#include "kick/setup/KickSceneBuilder.hpp"

namespace brv {

void KickScene::build(Engine& engine) { KickSceneBuilder::build(engine); }

}  // namespace brv
