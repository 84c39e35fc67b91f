#include "kick/setup/FirstState.hpp"

#include "engine/core/GameObject.hpp"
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

void FirstState::start() {
    GameObject* body = gameObject().find("body");
    SimpleAni* ani = body ? body->getComponent<SimpleAni>() : nullptr;
    if (ani) ani->playAni(restPose(kind), true);
}

}  // namespace brv
