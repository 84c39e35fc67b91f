/*
 * Puts the match skipper and the automatic player on one object. AutoPlay gets its season count
 * and end callback after addComponent returns, so it cannot use them while being added.
 */
#include "app/scenes/AutoPlayScene.hpp"

#include "debug/autoplay/AutoPlay.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "engine/core/Engine.hpp"

namespace brv {

void AutoPlayScene::build(Engine& engine, int seasons, std::function<void()> finished) {
    GameObject* player = engine.createObject("AutoPlay");
    player->addComponent<SkipMatchComp>();
    auto* autoPlay = player->addComponent<AutoPlay>();
    autoPlay->seasonsToPlay = seasons;
    autoPlay->onFinished = std::move(finished);
}

}  // namespace brv
