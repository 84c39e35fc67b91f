#pragma once
// What the kick scene shares. The class-wide part survives scene loads: the mode that started
// the scene, lives, the level number, the replay flag and the run counters. The per-scene part
// is the state of one attempt (shot input, who holds and last touched the ball, contact and
// tackle flags, win and loss stamps, the figure lists) and lives on one component of the kick
// scene, so every attempt, a retry included, starts clean.
//
// Input, ball, cameras, referee and the behaviour states read and write it on the main thread.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

enum class GameMode { CHALLANGE = 0, ACADEMY = 1, LEAGUE = 2, REPLAY = 3 };

class GameSession : public Component {
public:
    using Figure = Handle<GameObject>;
    static constexpr int kMaxLife = 3;

    // forceLevel is a test level a scene may give its session (-1 for none).
    explicit GameSession(int forceLevel = -1) : forceLevel(forceLevel) {}

    // ---- kept across scene loads
    static inline bool kickSceneLoadedBefore = false;  // the mode commands load at once then
    static inline GameSession* instance = nullptr;     // the session of the running kick scene
    static inline GameMode mode = GameMode::CHALLANGE;
    static inline std::vector<bool> challengeResult;  // one true per won challenge level
    static inline int goalNum = 0;                    // goals of the academy run
    static inline bool isReplay = false;  // the scene replays a recording; live parts stay off
    static inline bool canUseForceLevel = true;
    static inline bool shownArcadeNewRecord = false;
    static inline bool showBezier = false;
    static inline int hitBullEyeNum = 0;
    static inline int retryTime = 0;  // rewinds of the current run or match kick
    static inline int keeperCloth = 0;
    static inline bool shownBullEye = false;   // a bull's-eye attempt has ended in this match
    static inline bool haveBullEye = false;    // the current league attempt has targets
    static inline bool keptForReplay = false;  // the next replay plays the kept session's attempt

    // Keeps the running attempt's session for the instant replay that the next scene load
    // plays, which continues its result flow with it. A replay started any other way (from
    // a list) has no session.
    static void keepForReplay();

    static int maxLife() { return kMaxLife; }
    // Full lives, without telling the listeners.
    static void resetLife() { _life = kMaxLife; }
    static int level() { return _level; }
    static void setLevel(int level) { _level = level; }
    // Lives of the run, reached through the instance as the lives panel does.
    int life() const { return _life; }
    // Clamps to 0..3, stores, then calls every listener (also when nothing changed), from a
    // copy of the list, so a listener may add or remove itself.
    void setLife(int value);

    // ---- one attempt
    std::vector<std::function<void()>> onLifeChangeHander;
    int forceLevel;  // applied once at creation while canUseForceLevel holds
    bool superPower = false;
    glm::vec2 touchPoint{0.0f};  // contact point on the enlarged ball, each axis -1..1
    glm::vec3 shootDir{0.0f};
    float powerPercent = 0.0f;  // 0..1
    bool shooted = false;       // the ball is in play after the user's kick
    bool touchedBigBall = false;
    bool shooting = false;  // the shot movement runs and the ball is still at the foot
    bool isFirstBallReady = true;
    bool isSessionEnd = false;
    int playerControlTime = 0;  // shots the user made in this attempt
    bool dribblingPaused = false;
    glm::vec3 realBallPos{0.0f};  // where the camera placed the ball
    bool isFirstPlayerGoal = false;
    bool isFirstPlayerAssist = false;
    bool isMyPlayerFail = false;
    int passNum = 0;
    bool isEnd = false;  // the referee has decided
    bool flyTacled = false;
    bool hitDoor = false;
    float hitDoorOrKeeperTime = 0.0f;  // game seconds
    float hitDoorTime = 0.0f;
    bool hitPlayer = false;
    bool hitKeeper = false;
    bool hitModel = false;
    bool isPlayerNotShooted = true;
    bool holded = false;  // the keeper holds the ball
    bool powerAndDirSelected = false;
    bool slideTacled = false;
    bool middleSlideTacled = false;
    bool enemeyTacledBall = false;
    bool usingHead = false;
    bool isDribble = false;
    bool isPlayingAni = false;
    int lastAction = 1;  // 1 set piece, 2 meeting an incoming ball, 3 dribbling
    bool getBallEffect = false;
    bool kickBallEffect = false;
    bool defenderRescueMiss = false;
    bool isOutBaseLine = false;
    glm::vec3 outBaseLinePos{0.0f};
    std::vector<Figure> enemeys;    // wall, post defender, outfield defenders, placing order
    std::vector<Figure> teamMates;  // the user's player first
    std::vector<Figure> teamMatesAndBall;
    std::vector<Figure> offsidePlayers;
    glm::vec3 lastBallVel{0.0f};
    Figure lastHitBallPlayer;
    float loseTime = 0.0f;  // game seconds when first lost; 0 while not
    float winTime = 0.0f;
    bool dontCatchBall = false;  // the contact panel closed without a tap
    bool havePain = false;
    int friendCloth = 1;
    int enemeyCloth = 2;
    bool hitBullEye = false;
    bool applause = false;

    bool isWin() const { return _isWin; }
    bool isLose() const { return _isLose; }
    // True also stamps the first time of it; later sets keep that stamp.
    void setIsWin(bool value);
    void setIsLose(bool value);
    const Figure& HoldingBallTeamMate() const { return _HoldingBallTeamMate; }
    void setHoldingBallTeamMate(Figure figure) { _HoldingBallTeamMate = std::move(figure); }
    bool hitSomthing() const { return hitDoor || hitKeeper || hitPlayer || hitModel; }

    // Clears what one touch of the ball set, when a new holder takes over; the result, the
    // stamps, the holder, the last toucher and the figure lists stay.
    void reset();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline int _life = kMaxLife;
    static inline int _level = 0;
    bool _isWin = false;
    bool _isLose = false;
    Figure _HoldingBallTeamMate;  // NOLINT(bugprone-reserved-identifier): the data model's name

    float now() const;
};

}  // namespace brv
