#include "app/scenes/KickScene.hpp"

#include "engine/core/GameObject.hpp"
#include "replay/ReplayManager.hpp"
#include "ui/kick/PauseBtn.hpp"
#include "ui/replay/ReplayUI.hpp"

namespace brv {

void KickScene::build(Engine& engine) {
    ReplayManager::buildScene(engine)->addComponent<ReplayUI>();
    PauseBtn::create();
}

}  // namespace brv
