#pragma once
// Chooses the keeper's reaction to a goal he conceded.
// TODO: the reactions themselves; until they exist the keeper's main state holds him where he
// is while the goal stands.

namespace brv {

class KeeperAI;
class Transform;

class SetKeeperAIWhenGoalCommand {
public:
    void excute(KeeperAI& /*ai*/, Transform& /*ball*/) {}
};

}  // namespace brv
