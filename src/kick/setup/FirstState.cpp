/*
 * Turns the kind chosen for a placed figure into a running state, in two steps. awake() sets the
 * resting pose and already adds the state of the keeper kinds and of EnemeyPlayerInitAI; start()
 * leaves those alone and tries startKicker(), then startDefender(). A figure that gets no state
 * from either is kept in its resting pose. The kind has to come in through the constructor because
 * awake() reads it, while posRatio and avoidBall are read from start() on and can be set after the
 * component is added.
 */
#include "kick/setup/FirstState.hpp"

#include "engine/core/GameObject.hpp"
#include "kick/ai/defender/EnemeyPlayerInitAI.hpp"
#include "kick/ai/defender/PlayerStandNearPostAI.hpp"
#include "kick/ai/defender/PlayerWallAI.hpp"
#include "kick/ai/dribble/DribblingAI.hpp"
#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/friend/FriendPlayerMoveForwardAI.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ai/keeper/KeeperPenaltyAI.hpp"
#include "kick/ai/kicker/DirectShootAI.hpp"
#include "kick/ai/kicker/DribbleKickAI.hpp"
#include "kick/ai/kicker/FreeKickAI.hpp"
#include "kick/ai/kicker/IncomingBall.hpp"
#include "kick/ai/kicker/RunToShootAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/PoseLibrary.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

// The names are looked up in PoseLibrary by awake(), so a new one must exist there; kinds without
// a case of their own share "stand1".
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
    // Shown at once, so the figure is in the first frame drawn after the set-up; the states
    // and start() choose his animation from the next frame on.
    GameObject* body = gameObject().find("body");
    // Without a "body" child, a SimpleAni on it or a known pose name, the pose is left as it is
    // and the state below still starts.
    if (SimpleAni* ani = body ? body->getComponent<SimpleAni>() : nullptr)
        if (auto index = PoseLibrary::indexOf(restPose(kind))) ani->forceSetAni(*index, 0);
    // A kind whose state is added here must also be listed in the early return of start().
    if (kind == FirstStateKind::KeeperAI) {
        gameObject().addComponent<KeeperAI>();
    } else if (kind == FirstStateKind::KeeperPenaltyAI) {
        gameObject().addComponent<KeeperPenaltyAI>();
    } else if (kind == FirstStateKind::EnemeyPlayerInitAI) {
        gameObject().addComponent<EnemeyPlayerInitAI>();
    } else if (kind == FirstStateKind::DirectShootAI || kind == FirstStateKind::RunToShootAI) {
        // The ball is announced here, although the states of these two kinds are added later, by
        // startKicker().
        IncomingBall::expect();
    }
}

void FirstState::start() {
    // Their states are running since awake(). Without this return they would match no case below,
    // and disableAni would be set on them.
    if (kind == FirstStateKind::KeeperAI || kind == FirstStateKind::KeeperPenaltyAI ||
        kind == FirstStateKind::EnemeyPlayerInitAI)
        return;
    // startDefender() is tried just when startKicker() found no case, so a figure gets one state
    // at most.
    if (startKicker() || startDefender()) return;
    GameObject* body = gameObject().find("body");
    SimpleAni* ani = body ? body->getComponent<SimpleAni>() : nullptr;
    if (ani) ani->playAni(restPose(kind), true);
    // The body would stand him up again after the frame.
    if (auto* player = gameObject().getComponent<BasePlayer>()) player->disableAni = true;
}

bool FirstState::startKicker() {
    switch (kind) {
        case FirstStateKind::DribblingAI:
            gameObject().addComponent<DribblingAI>();
            return true;
        case FirstStateKind::FreeKickAI:
            gameObject().addComponent<FreeKickAI>();
            return true;
        case FirstStateKind::DribbleKickAI:
            gameObject().addComponent<DribbleKickAI>();
            return true;
        case FirstStateKind::FriendPlayerAI:
            gameObject().addComponent<FriendPlayerAI>();
            return true;
        case FirstStateKind::FriendPlayerMoveForwardAI:
            // The ratio is handed over after the state has been constructed, so its constructor
            // can't use it.
            gameObject().addComponent<FriendPlayerMoveForwardAI>()->posRatio = posRatio;
            return true;
        case FirstStateKind::DirectShootAI:
            gameObject().addComponent<DirectShootAI>();
            return true;
        case FirstStateKind::RunToShootAI:
            gameObject().addComponent<RunToShootAI>();
            return true;
        default:
            return false;
    }
}

bool FirstState::startDefender() {
    // A wall dummy has no body to play with: it keeps the braced pose.
    if (!gameObject().getComponent<BasePlayer>()) return false;
    switch (kind) {
        case FirstStateKind::PlayerWallAI:
            gameObject().addComponent<PlayerWallAI>()->avoidBall = avoidBall;
            return true;
        case FirstStateKind::PlayerStandNearPostAI:
            gameObject().addComponent<PlayerStandNearPostAI>();
            return true;
        default:
            return false;
    }
}

}  // namespace brv
