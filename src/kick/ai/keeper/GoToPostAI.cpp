/*
 * Fixes the target post once at start-up, from the side the keeper stands on, then runs him there
 * each update until arrive() turns him to the post and starts the beating. _arrived makes that
 * happen once.
 */
#include "kick/ai/keeper/GoToPostAI.hpp"

#include <glm/geometric.hpp>
#include <vector>

#include "base/log/Log.hpp"
#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

const char* GoToPostAI::postTag(float x) {
    // A keeper exactly at the centre gets the right post.
    return x < GameConfig::doorPos.x ? "leftPost" : "rightPost";
}

glm::vec3 GoToPostAI::postFoot(float x) {
    Engine* engine = Engine::currentOrNull();
    const char* tag = postTag(x);
    std::vector<GameObject*> found;
    if (engine) found = engine->findAllWithTag(tag);
    if (found.empty()) {
        log::error("keeper: the scene has no post tagged {}", tag);
        return GameConfig::doorPos;
    }
    const glm::vec3 p = found.front()->transform().position();
    return {p.x, 0.0f, p.z};
}

void GoToPostAI::start() {
    postPos = postFoot(transform().position().x);
    _playerMove = gameObject().getComponent<PlayerMove>();
    if (_ani) _ani->playAni("run", true);
}

void GoToPostAI::onUpdate() {
    if (_arrived || !_playerMove) return;
    _playerMove->moveUpdate(postPos, kRunSpeed, 0.1f, ArriveMoveEnum::IMMDIATELY_STOP, false);
    glm::vec3 to = postPos - transform().position();
    // Height is dropped so that only ground distance counts toward kArrive.
    to.y = 0.0f;
    if (glm::length(to) < kArrive) arrive();
}

void GoToPostAI::arrive() {
    _arrived = true;
    transform().setRotation(
        ReactionMotion::lookFlat(transform(), postPos - transform().position()));
    if (auto* body = gameObject().getComponent<APlayer>()) body->disableAni = true;
    if (_ani) {
        _ani->playAni("beatPost", true);
        delayTo([this] { _ani->setLoop(false); }, kBeatTime);
    }
    // _playerMove needs no check here: onUpdate, the caller, returns early when it is null.
    _playerMove->stopMoveNow();
}

}  // namespace brv
