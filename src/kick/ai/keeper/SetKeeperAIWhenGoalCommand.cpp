/*
 * Tries the goal reactions in a fixed order and replaces the keeper's state with the first that
 * fits. The slide comes before the post run, so a keeper who qualifies for both slides, and the
 * sad state takes whatever is left. The tests themselves only read the figure, the ball and the
 * session.
 */
#include "kick/ai/keeper/SetKeeperAIWhenGoalCommand.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.hpp"
#include "kick/ai/keeper/GoToPostAI.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/ai/keeper/KeeperKneeSlideAI.hpp"
#include "kick/ai/keeper/KeeperSadAI.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {
namespace {

bool onGround(const KeeperAI& ai) {
    const auto* body = ai.gameObject().getComponent<APlayer>();
    // A figure without an APlayer counts as standing on the ground.
    return !body || body->ground;
}

}  // namespace

void SetKeeperAIWhenGoalCommand::excute(KeeperAI& ai, Transform& ballTrans) {
    if (slides(ai, ballTrans.position()))
        ai.setAI<KeeperKneeSlideAI>();
    else if (goesToPost(ai))
        ai.setAI<GoToPostAI>();
    else
        ai.setAI<KeeperSadAI>();
}

bool SetKeeperAIWhenGoalCommand::slides(KeeperAI& ai, glm::vec3 ball) {
    const Transform& t = ai.transform();
    glm::vec3 to = ball - t.position();
    to.y = 0.0f;
    const float speed = std::sqrt(ReactionMotion::speed2(ai.gameObject()));
    // The speed limit scales with the keeper: one with a maxRunSpd of 6 must be moving faster than
    // 3 m/s.
    return ReactionMotion::flatAngle(t.forward(), to) < kSlideFacing &&
           speed > 0.5f * ai.maxRunSpd && onGround(ai) && glm::length(to) < kSlideReach;
}

bool SetKeeperAIWhenGoalCommand::goesToPost(KeeperAI& ai) {
    const GameSession* session = GameSession::instance;
    // Without a session there is no goal time to measure from, so the post run is ruled out.
    if (!session || ReactionMotion::now() - session->winTime > kPostTime) return false;
    if (!onGround(ai)) return false;
    const Transform& t = ai.transform();
    const glm::vec3 post = GoToPostAI::postFoot(t.position().x);
    if (glm::distance(post, t.position()) > kPostReach) return false;
    return ReactionMotion::flatAngle(t.forward(), post - t.position(), 0.0f) < kPostFacing;
}

}  // namespace brv
