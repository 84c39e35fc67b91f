#pragma once
// Places every figure of a kick situation once the camera and the ball stand: the user's
// player, the wall (players or dummies, 9.15 m from the ball), the post defender of a corner,
// the teammates and the defenders (figures or dummies) at the level's ratio positions under the
// active camera, each with its first state, and fills the session's figure lists. 0.03 s of game
// time later it shows the pass or shot target over the teammate who counts.
//
// Players are built by KickFigure (drawn, with a body and ball triggers), dummies drawn only; a
// player's collision width sets the wall's spacing.

#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/setup/FirstState.hpp"

namespace brv {

class ACam;
class GameSession;

class PutPlayer : public Component {
public:
    static constexpr float kHintDelay = 0.03f;  // game seconds

    Handle<GameObject> ball, door;
    std::vector<Handle<GameObject>> players;  // every figure made here, in creation order

    void put();
    void putFreeKicker();
    void putWall(int num);
    void putPlayerModelWall(int num);
    void putCornorPlayer();
    void putTeamMate();
    void putEnemey();
    void putPlayerModel();
    void putPassTargetHint();
    void putShootTargetHint();
    // Run-target markers under every figure of the user's side, with the shoes that allow it.
    void putDragDestination();

    bool canMoveForwardInShootMode(glm::vec3 ratio) const;
    bool canMoveForwardInSideLine(glm::vec3 ratio) const;
    // The first state of the user's player for the level.
    static FirstStateKind kickerState(const LevelData& level);

protected:
    void update() override;

private:
    GameObject* makePlayer(const char* name, bool isFriend, FirstStateKind state);
    GameObject* makeDummy(glm::vec3 at);
    // A spot of a wall line through base across the direction d, jittered along d; nothing
    // when it would stand less than 0.5 m in front of the goal line.
    std::optional<glm::vec3> wallSpot(glm::vec3 base, glm::vec3 d, float across,
                                      float jitter) const;
    void addTeamMate(GameObject& figure);
    void addEnemey(GameObject& figure);
    glm::vec3 ballPos() const;
    glm::vec3 doorPos() const;
    const LevelData& level() const { return *level_; }
    ACam* cam() const;

    const LevelData* level_ = nullptr;
    double hintsAt_ = -1.0;  // game time the hints are due; negative when none are
    unsigned looks_ = 1;
};

}  // namespace brv
