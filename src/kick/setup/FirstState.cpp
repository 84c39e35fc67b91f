#include "kick/setup/FirstState.hpp"

#include "engine/core/GameObject.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ai/keeper/KeeperPenaltyAI.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

std::string_view FirstState::restPose(FirstStateKind kind) {
    switch (kind) {
        case FirstStateKind::FreeKickAI:
        case FirstStateKind::DribbleKickAI:
            return "freekick_stand";
        case FirstStateKind::PlayerWallAI:
            return "wall1";
        case FirstStateKind::KeeperAI:
        case FirstStateKind::KeeperPenaltyAI:
            return "stand";
        default:
            return "stand1";
    }
}

void FirstState::awake() {
    if (kind == FirstStateKind::KeeperAI) {
        gameObject().addComponent<KeeperAI>();
    } else if (kind == FirstStateKind::KeeperPenaltyAI) {
        gameObject().addComponent<KeeperPenaltyAI>();
    }
}

void FirstState::start() {
    if (kind == FirstStateKind::KeeperAI || kind == FirstStateKind::KeeperPenaltyAI) return;
    GameObject* body = gameObject().find("body");
    SimpleAni* ani = body ? body->getComponent<SimpleAni>() : nullptr;
    if (ani) ani->playAni(restPose(kind), true);
}

}  // namespace brv
