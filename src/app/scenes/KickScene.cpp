/*
 * Completes the scene that ReplayManager builds: the replay controls and debug aids attach to its
 * root, the pause button is created separately.
 */
#include "app/scenes/KickScene.hpp"

#include "debug/aids/KickDebugAids.hpp"
#include "engine/core/GameObject.hpp"
#include "replay/ReplayManager.hpp"
#include "ui/kick/PauseBtn.hpp"
#include "ui/replay/ReplayUI.hpp"

namespace brv {

void KickScene::build(Engine& engine) {
    GameObject* root = ReplayManager::buildScene(engine);
    root->addComponent<ReplayUI>();
    PauseBtn::create();
    KickDebugAids::build(root);
}

}  // namespace brv
