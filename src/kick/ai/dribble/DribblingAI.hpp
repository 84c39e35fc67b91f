#pragma once
// The user's player in the dribbling challenge. He runs with the ball along a path of nodes laid
// out at random across the view, and defenders come in from the side at some of the nodes. He
// is not steered: at each defender's node the run stops on the timing slider (DSlider), and a
// hit runs him on past the defender while a miss loses the ball and the attempt. Reaching the
// last node wins the attempt; that ends the run, whatever else the node would have asked for.
//
// Path, defender nodes, their sides and which of them slide all come, at start-up, from one
// sequence seeded by Randomor::randomSeed. Figure and ball move from node to node by timed
// linear moves with the bodies kinematic; a hop of the ball and a jump over a slide are added
// by hand after each frame. How hard the slider is comes from InitDribblingAIAiblity.

#include <glm/vec3.hpp>
#include <vector>

#include "base/random/Randomor.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/ai/BaseAI.hpp"

namespace brv {

class DefendDribblingAI;

class DribblingAI : public BaseAI {
public:
    static constexpr float kHopGravity = -19.6f;  // m/s^2 on the hop and the jump speeds
    static constexpr float kHopScale = 2.0f;      // the heights move twice the speed a second
    static constexpr float kBallBounce = 0.8f;    // of the hop's speed kept at a bounce
    static constexpr float kBallRest = 0.01f;     // m/s: a slower bounce ends the hop
    static constexpr float kJumpSpeed = 3.0f;     // m/s up, over a sliding defender
    static constexpr float kBallJumpSpeed = 3.5f;
    static constexpr float kJumpMaxAngle = 15.0f;  // degrees: a sharper turn runs round the slide
    static constexpr float kBurst = 0.75f;         // of a step's time, past a defender
    static constexpr float kTurnTime = 0.05f;      // seconds to face the next node
    static constexpr float kSpin = 800.0f;         // degrees a second of the rolling ball
    static constexpr float kSlowSpin = 0.3f;       // least share of it late in a step
    static constexpr float kSlideSpin = 0.7f;      // the same toward a sliding defender
    static constexpr float kSlideOffset = 1.3f;    // of defenderOffset, for a sliding defender
    static constexpr float kDefenderLift = 0.35f;  // metres up the pitch (+z) of a defender's spot
    static constexpr float kWinRun = 5.0f;         // m/s on after the last node
    static constexpr float kWinBall = 4.0f;
    static constexpr float kLoseRun = 1.8f;  // of speed, stumbling on
    static constexpr float kEffectScale = 1.5f;

    float dSliderGoodRatio = 0.1f;  // width of the slider's good zone, share of the bar
    float dSliderSlowRatio = 0.5f;  // the slider's growth inside the good zone, share
    std::vector<glm::vec3> path;    // the nodes; node 0 is the start
    float speed = 4.0f;             // m/s along the path
    float ballOffset = 0.5f;        // metres the ball runs ahead of him
    float defenderOffset = 1.2f;    // metres from a node to its defender's spot
    int defenderNum = 3;            // at start-up, the level's defender positions
    float _ballTall = 0.0f;         // the ball's height lying on the ground
    Randomor _randomor{0};
    Tween _tween;    // his current move to a node
    int _index = 0;  // the node he runs to
    glm::vec3 _targetBallPos{0.0f};
    int _passedNum = 0;                         // defenders beaten
    Handle<GameObject> _currentDefender;        // of the node he runs to or stands at
    float spdYBall = 0.0f;                      // m/s of the ball's hop
    float spdYPlayer = 0.0f;                    // m/s of his jump
    std::vector<Handle<GameObject>> circles;    // debug markers
    std::vector<int> defenderDexArr;            // nodes that carry a defender, ascending
    std::vector<Handle<GameObject>> defenders;  // in the order of defenderDexArr
    int _useSlideTacleDex = -2;                 // position in defenders of the last sliding one
    float maxDis = 6.0f;                        // metres, the base length of a step
    int sucessTime = 0;                         // success effects played; each sounds higher

    void initDenfenderDex(int n);
    void getPath(glm::vec3 start, int n);
    void createDefenders();
    // The run itself, one frame after start-up; nothing when the path has a single node.
    void startMove();
    void moveToNextNode();
    void onNodeReach();
    void createDSlider();
    virtual void showHitBallEffect();
    void onSucess();
    void onLose();

    // Offered for the figure and for debugging; the run does not use them.
    void staggerRun();
    void createCircles();
    void onBallUpdate() {}

    // The defender of a node, or null when the node has none (or its defender was never made
    // because the path ended before it).
    DefendDribblingAI* defenderOf(int node) const;
    bool carriesDefender(int node) const { return defenderOf(node) != nullptr; }
    bool ended() const { return _ended; }

protected:
    void start() override;
    void onLateUpdate() override;
    // A figure taken off the pitch stops his run where it stands, as his routines do.
    void onDisable() override;

private:
    Routine startAfterFrame();
    // The ball runs on by hand: kinematic, without its collider, meeting only the ground and
    // out of the wind.
    void takeBall(GameObject& ball);
    GameObject* createDefender(int position, int node);
    // The step past a beaten defender: its animation (a jump over a slide he runs straight
    // past), and the share of the step's time it takes.
    float burstPast(glm::vec3 v);
    void onMoveUpdate(float progress);
    void turnTo(glm::vec3 dir);
    void moveBall(glm::vec3 to, float duration, bool jumping);
    void onSlider(bool hit);
    void hopBall(float dt);
    void jumpPlayer(float dt);
    void setKinematic(GameObject& object, bool on);
    glm::vec3 facing() const;

    bool _ended = false;  // won or lost: no node is handled any more
};

}  // namespace brv
