#include "app/scenes/KickScene.hpp"

#include "replay/ReplayManager.hpp"

namespace brv {

void KickScene::build(Engine& engine) { ReplayManager::buildScene(engine); }

}  // namespace brv
