#pragma once
// The kick scene's coordinator. Every 0.1 s of game time it orders the user's side (kicker
// included) by their distance to the ball and the defenders by their forecast distance, and
// gives every defender a follow target: the teammate it marks, or the ball itself when it is
// the only defender. The behaviour states ask it how near they are compared with the others of
// their side and whom they mark. It does nothing in a replay.
//
// Pairing: the nearest defender-teammate pairs are matched first, one defender per teammate,
// until min(teammates, defenders) defenders have a target; the rest are spread over the
// teammates in order, and no teammate gets a third follower that way, so a defender may be
// left without a target.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class Rigidbody;

class GameStatus : public Component {
public:
    static constexpr float kTick = 0.1f;  // game seconds between two orderings

    static inline GameStatus* instance = nullptr;  // the running kick scene's coordinator

    Handle<GameObject> ball;  // found by its tag before the first frame unless set
    Handle<Rigidbody> ballRig;
    std::vector<Handle<GameObject>> teamMatesAndBall;  // teammates, then the ball
    std::vector<Handle<GameObject>> teamMates;         // nearest to the ball first
    std::vector<Handle<GameObject>> enemeys;           // nearest by forecast first

    // Index in the sorted lists (0: nearest), -1 when the figure is not in the list.
    int getNearBallFriendOrder(const GameObject* target) const;
    int getNearBallEnemeyOrder(const GameObject* target) const;
    // The teammate (or the ball) the defender follows; null before the first ordering and
    // when it was left without one.
    GameObject* getFollowTarget(const GameObject* enemey) const;
    // How many defenders follow the object now.
    int getFollowdNum(const GameObject* friendObj) const;
    // Squared distance (m^2) from the figure to where the ball will be once it has rolled the
    // figure's own distance along its horizontal way: 0 straight ahead on its path, (2d)^2
    // straight behind it. Not a number while the ball is at rest; such keys compare equal to
    // everything, so the order stands.
    float getForecastDis(const GameObject* target) const;

    // One ordering and pairing, as the tick does it.
    void sortAndAssign();

protected:
    void awake() override { instance = this; }
    void start() override;
    void onDestroy() override;

private:
    struct Follow {
        Handle<GameObject> enemey;
        Handle<GameObject> target;
    };

    Routine tick();
    void sortTeamMates();
    void sortEnemeys();
    void assign();
    void follow(const Handle<GameObject>& enemey, const Handle<GameObject>& target);
    bool hasTarget(const GameObject* enemey) const;

    std::vector<Follow> _assignDic;
};

}  // namespace brv
