#pragma once
// A defender clearing the ball he touched: he kicks it away from the goal, clear of the user's
// side and as near as he can to the way he met it, and the attempt is lost. Now and then he
// misses it (never twice in one attempt): a fast ball crossing him, an overhead kick, a ball
// out of reach of his jump, or the shoe effect that makes one clearance a match miss. Then he
// gets back to his main state, through a get-up after an overhead or turning kick.
//
// Geometry as in EnemeyPlayerAI: the goal lies at larger z, angles in degrees.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ball/TouchPoint.hpp"

namespace brv {

class KickBallOutAI : public BaseAI {
public:
    static constexpr int kDirections = 30;          // candidates all round, 12 degrees apart
    static constexpr float kDirectionStep = 12.0f;  // degrees
    static constexpr float kBackCone = 75.0f;       // degrees off straight back (-z), less than
    static constexpr float kClearOfMate = 35.0f;    // degrees off a teammate, at least
    static constexpr float kLiftMin = 1.0f;         // vertical part on a unit ground direction
    static constexpr float kLiftMax = 1.1f;
    static constexpr float kMissFrom = 3.5f;       // m/s of the ball along the ground
    static constexpr float kMissTop = 0.1f;        // chance of a miss with "shoot_top"
    static constexpr float kMissOther = 0.05f;     // with any other kick
    static constexpr float kMissCrossing = 45.0f;  // degrees between the ball's way and his facing
    static constexpr float kBuffMissFrom = 4.0f;   // m/s along the ground
    static constexpr int kBuffHint = 13;           // the shoe item shown over him
    static constexpr float kTopReach = 0.7f;       // metres to the ball for "shoot_top"
    static constexpr float kHitAfter = 0.03f;      // game seconds into the kick
    static constexpr float kOverheadMissFrom = 2.5f;  // m/s along the ground
    static constexpr float kOverheadMiss = 0.5f;      // chance
    static constexpr float kSpeedMin = 8.0f;          // m/s of the cleared ball
    static constexpr float kSpeedMax = 15.0f;
    static constexpr float kTopSpeed = 0.85f;  // share of it off the top of the head
    static constexpr float kSoundVolume = 0.7f;
    static constexpr float kGetupAfter = 0.3f;  // game seconds after an overhead or turning kick
    static constexpr float kBackAfter = 0.2f;   // seconds of play after any other kick

    // The clearance: a horizontal unit direction with a vertical part of 1 to 1.1 on top.
    glm::vec3 kickDir{0.0f, 1.0f, -1.0f};
    TouchPoint touchPoint = TouchPoint::LOW;  // where the ball met him, set by the creator
    bool _isMiss = false;                     // this clearance will miss the ball
    std::string _aniName;                     // the kick played

    // The horizontal unit direction a defender at `at` clears a ball at `ball` along: of the
    // directions away from the goal, the one nearest to his way to the ball that keeps 35
    // degrees off every teammate at `mates`, or off none when there is no such direction.
    static glm::vec3 clearDirection(glm::vec3 at, glm::vec3 ball,
                                    const std::vector<glm::vec3>& mates);

    // The kick for his touch point and kickDir.
    virtual std::string getShootAniName() const;
    // -1 when he stands to the ball's right (his x greater), else 1: the kick pose's mirror.
    virtual float getShootAniScaleX() const;

protected:
    void start() override;

private:
    static std::vector<glm::vec3> backDirections();
    std::vector<glm::vec3> matePositions() const;
    void playKick();
    void onKickDone();
    void drawMiss();
    Routine hitBallSoon();
    void onHitBall();
    bool missesNow();
    Routine getupSoon();
    void getup();
    void onUp();
    void backToDefence();

    float ballFlatSpeed() const;
    glm::vec3 ballVelocity() const;
};

}  // namespace brv
