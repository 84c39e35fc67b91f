#pragma once
// A figure of the user's side with the ball at his feet and no free shot: he carries it in a
// few short runs, then hands it to the user's shot (ShootAI). A teammate enters it when he takes
// the ball with his shot blocked; the approach state enters it with fromRunToShootAI set, for
// exactly one run along his facing.
//
// One run pushes a look-alike ball (FakeDribblingBall, which carries the real one)
// dribbleDis = ORG_DRIBBLE_DIS x dribbleDisScale metres along dribbleDir in dribbleDisScale
// seconds, while he follows to kFollowShort behind it, turning to the run. A teammate's first
// run goes the best free way DribbleDirFinder finds, at scale 0.5 (2.75 m in 0.5 s); the
// approach's run goes along his facing at scale 1; either is scaled 0.9 instead when the shot
// is free at start-up.
//
// After a run he stands and waits for the user's shot, the ball where the run left it, when
// any of these holds: he came from the approach; he must shoot (mustShot); kMaxRuns runs are
// done; his shot is free (blockShoot false); nobody stands close in front of him
// (tooCloseToOtherPlayer false). Otherwise he runs again, turned toward the goal (fully up to
// kFullTurn degrees, else at least half the way). A lost attempt is noticed at the end of a
// run: he turns sad.
//
// GameSession::isDribble is set from this state's creation until the shot or the sad state; the
// defenders read dribbleProgress and dribbleNum to decide on tackles and sudden turns.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class DribbleAI : public BaseAI {
public:
    static constexpr float ORG_DRIBBLE_DIS = 5.5f;  // m, a full run
    static constexpr float kFollowShort = 0.7f;     // m he stays behind the ball's run end
    static constexpr float kBlockedScale = 0.5f;    // a teammate's first run, shot blocked
    static constexpr float kFreeScale = 0.9f;       // a first run with the shot free
    static constexpr float kFanHalfDegree = 90.0f;  // the first run's search, either side
    static constexpr int kMaxRuns = 5;
    static constexpr float kTurnRate = 5.0f;   // share of the turn a second
    static constexpr float kFullTurn = 13.0f;  // degrees turned fully between runs
    static constexpr float kMinTurnShare = 0.5f;
    static constexpr float kPostX = 3.9f;      // m from the goal's centre to a post
    static constexpr float kShotSpeed = 5.0f;  // m/s of the ball handed to the shot
    static constexpr float kSoundVolume = 0.38f;

    // blockShoot: no verdict beyond kBlockFar from the goal line (always blocked) or inside
    // kBlockNear (never); a defender within kBlockSide, or within kBlockReach and less than
    // kBlockAngle off the way to the goal, blocks.
    static constexpr float kBlockFar = 18.0f;  // m in z
    static constexpr float kBlockNear = 5.0f;
    static constexpr float kBlockAngle = 60.0f;  // degrees
    static constexpr float kBlockReach = 1.5f;   // m, horizontal
    static constexpr float kBlockSide = 1.25f;
    // mustShot: more shots than kMaxShots in this attempt, or nearer the goal than these.
    static constexpr int kMaxShots = 3;
    static constexpr float kShootDis = 7.0f;     // m to the goal point
    static constexpr float kShootLine = 6.0f;    // m in z to the goal line
    static constexpr float kShootKeeper = 8.0f;  // m to the keeper
    // isCloseToDoorOrKeeper.
    static constexpr float kRunLine = 15.0f;      // m in z to the goal line
    static constexpr float kRunAhead = 0.5f;      // m past a full run for the view test
    static constexpr float kRunKeeper = 10.0f;    // m from him to the keeper
    static constexpr float kRunEndKeeper = 8.0f;  // m from the run's end to the keeper
    // tooCloseToOtherPlayer.
    static constexpr float kCrowdDis = 1.2f;    // m
    static constexpr float kCrowdAhead = 0.5f;  // m further up the pitch, for a defender

    float dribbleDisScale = 1.0f;  // scale of the run's length and its seconds
    Handle<GameObject> fakeBall;
    int dribbleNum = 0;             // runs started
    int maxDribbleNum = 2;          // written by the approach state; the run limit is kMaxRuns
    bool fromRunToShootAI = false;  // entered from the approach state; set by the caller
    glm::vec3 _playerTargetPos{0.0f};
    float dribbleProgress = 0.0f;             // 0..1 within the current run
    bool _isRunning = false;                  // "slow_run" plays
    glm::vec3 dribbleDir{0.0f, 0.0f, -1.0f};  // of the next run, horizontal unit once chosen
    glm::vec3 _targetPos{0.0f};               // the ball's run end
    glm::vec3 _startPos{0.0f};                // his place at the run's start

    float dribbleDis() const { return ORG_DRIBBLE_DIS * dribbleDisScale; }
    float duration() const { return dribbleDisScale; }  // seconds of a run

    // A defender, his facing or his distance makes a shot pointless now.
    static bool blockShoot(const GameObject& player);
    // He has to shoot at once: too many shots already, or the goal or the keeper too near.
    static bool mustShot(const GameObject& player);
    // A run along dir is not sensible: the goal line or the keeper is near, or the run would
    // leave the camera's field.
    static bool isCloseToDoorOrKeeper(const GameObject& player, glm::vec3 dir);
    // Another figure stands close and further up the pitch.
    bool tooCloseToOtherPlayer() const;

    void setDribbleDirForShoot();
    void setDribbleDir();
    void nextDribble();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Routine runDribble();
    void placeOnRun(float a);
    void rotateToBall();
    void switchAni();
    void OnReachBall();
    void goShootState();
    void endDribble();
    glm::vec3 facing() const;
    float now() const;

    int _cor = 0;           // the running run routine, 0 for none
    bool _flagged = false;  // this state holds GameSession::isDribble
};

}  // namespace brv
