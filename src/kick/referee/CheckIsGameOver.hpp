#pragma once
// The referee of the kick scene: once the ball is in play it checks every tenth counted frame
// whether the attempt is over, won or lost, and is the only part that ends it (isEnd). Many
// parts set the win and loss flags of GameSession (the goal and boundary triggers, the keeper's
// catch, a clearance, a pass received); the referee adds its own loss rules: the ball comes
// back from a straight shot, a missed ball no longer goes toward the goal, a ball that has come
// to nothing in front of the goal, and a ball outside the active camera's field.
//
// showResultView then runs the mode's flow: the next or the same level in challenge and academy
// mode (or their result screens), and in a career match the result handed to MatchSimulator
// followed by the career scene. TouchToContinue decides when it runs.
//
// One per kick scene; it must start after the set-up has placed the ball. In a replay it never
// checks, but the replay screen may still call showResultView on it.

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/level/LevelData.hpp"

namespace brv {

class GameSession;
class Rigidbody;

class CheckIsGameOver : public Component {
public:
    static constexpr int kCheckEvery = 10;  // counted frames between two checks
    // A ball in play that has lain still for this many checks (6 s at 60 frames a second) ends
    // the attempt as lost, whatever figures are on the pitch, so an attempt can never wait for
    // ever. This holds for a ball left fixed at a figure whose shot or hold was cut short, and
    // during a dribble of the user's player alone, should the dribble states leave it lying.
    static constexpr int kAbandonedChecks = 36;

    static inline CheckIsGameOver* instance = nullptr;  // the running scene's referee

    Handle<GameObject> ball;
    Handle<GameObject> door;
    int _time = 1;             // counted frames, from 1
    float passedTime = 0.0f;   // game seconds the ball has been in play
    bool resultShown = false;  // the mode's flow has run
    int stopTime = 0;          // consecutive checks with the ball standing still
    int restTime = 0;          // consecutive checks with the ball loose and at rest
    std::string doorDangerTrigger = "doorDangerTrigger";  // layer of the goal-danger volumes

    // Loses the attempt when the ball is outside the active camera's field and it is not won.
    void checkIsOutOfCam();
    // Whether p lies outside the active camera's field (see the rules in the source).
    bool isBallOutOfCamera(glm::vec3 p) const;
    // The result flow, unless it has run.
    void quickEnd();
    // The mode's result flow, once; a second call only refreshes the bull's-eye and session
    // flags. With no session it returns to the career scene.
    void showResultView();
    // Decides the attempt: the mode's bookkeeping of a win or a loss, then isEnd.
    void onGameOver(bool win);
    void onWin();
    void onLose();
    // The ball has come to nothing: it no longer goes toward the goal and nothing will change.
    bool shoudBeLose();
    // A ray of 30 m along the ball's motion meets the goal-danger layer.
    bool isInDangerDir() const;
    // The level of the session; null when there is none.
    const LevelData* levelData() const;

protected:
    void start() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override { _paused = paused; }
    void onDestroy() override;

private:
    void check(GameSession& session);
    // The loss rules that end the attempt at the next check.
    void markLosses(GameSession& session) const;
    // Counts the checks with the ball at rest; true once it has lain long enough.
    bool ballAbandoned();
    // A dribble of the user's player alone: only a ball left lying ends it here.
    void checkLoneDribble(GameSession& session);
    static void lose(GameSession& session);
    void wonBookkeeping(GameSession& session) const;
    void lostBookkeeping(GameSession& session) const;
    void handToMatch(const GameSession& session) const;
    glm::vec3 ballPos() const;
    glm::vec3 ballVel() const;
    glm::vec3 doorPos() const;
    bool reactFasterFits(const GameSession& session) const;

    glm::vec3 _orgBallPos{0.0f};
    glm::vec3 _restPos{0.0f};  // where the ball lay at the last check
    int _dribbleFrames = 0;    // frames of a lone dribble, which _time does not count
    std::shared_ptr<const LevelData> _levelData;
    Handle<Rigidbody> _ballRig;
    bool _isGoalAttempt = false;
    bool _reactFaster = false;  // league, not a free kick: defenders may still act
    bool _paused = false;       // the application is in the background
};

}  // namespace brv
