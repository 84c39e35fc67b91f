#pragma once
// The timing slider of the dribbling challenge, one for each defender: a bar shown above the
// user's player whose fill grows while a finger is held anywhere on the screen, faster and
// faster (with the square of the press time), and slower inside a highlighted good zone.
// Letting go inside the zone beats the defender; letting go outside it, or holding until the
// fill reaches the end, loses the ball. The zone lies further along the bar and the fill
// speeds up more for each defender already beaten. The slider reports once and goes.
//
// On the dribble tutorial level the first slider is forgiving: it waits for the tutorial's
// popup, crawls inside the zone, and a release outside it only empties the bar for another
// try (so does the second slider, a little less slowly). A finger already down when the
// slider opens does not count: a fill needs a new press.
//
// Without a UI toolkit the overlay is plain objects of the same names, so the slider plays
// headless exactly as it does on screen.

#include <functional>
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class DSlider : public Component {
public:
    using Report = std::function<void(bool hit)>;

    static constexpr const char* kTemplate = "ui/DSlider";
    static constexpr const char* kPressKey = "press";
    static constexpr const char* kReleaseKey = "release";
    static constexpr int kTutoStep = 5;           // the level's tuto value of the dribble lesson
    static constexpr float kAbove = 0.125f;       // of the screen's height, over the player
    static constexpr float kMaxStep = 0.9f;       // of goodRatio a frame at most
    static constexpr float kTutoSlow = 0.03f;     // extra slow-down in the zone, first lesson
    static constexpr float kSubTutoSlow = 0.05f;  // second lesson
    static constexpr float kBaseAcc = 9.5f;
    static constexpr float kAccPerDefender = 0.4f;
    static constexpr float kZoneStart = 0.5f;  // centre of the first zone, share of the bar
    static constexpr float kZonePerDefender = 0.1f;
    static constexpr float kZoneJitterLow = -0.1f;
    static constexpr float kZoneJitterHigh = 0.05f;

    float slowRatio = 0.5f;     // the fill's growth inside the zone, share
    Handle<GameObject> slider;  // the bar, "Panel/slider"
    Handle<GameObject> aniObj;  // shown while the finger is held
    float goodRatio = 0.1f;     // the zone's width, share of the bar
    Handle<GameObject> goodZone;
    int _index = 0;  // defenders beaten before this one
    Report callBack;
    float _startTime = 0.0f;         // game seconds at start-up
    float _waitTime = 0.1f;          // game seconds after start-up in which no finger counts
    Handle<GameObject> targetTrans;  // the user's player
    glm::vec4 normalColor{1.0f, 0.773f, 0.192f, 1.0f};     // the zone: gold while outside it
    glm::vec4 successColor{0.180f, 0.835f, 0.451f, 1.0f};  // and the main green inside it
    Handle<GameObject> startP, endP;  // the bar's two ends, to place the zone between
    float _middleRatio = 0.5f;        // the zone's centre, share of the bar
    bool _isTuto = false;             // the lesson's first slider
    Handle<GameObject> tutoAni;       // the lesson's hint, "Panel/tuto"
    Handle<GameObject> tutoTxt;
    bool _isSubTuto = false;   // the lesson's second slider
    bool _inTuto = false;      // the lesson's popup is open
    bool finished = false;     // reported
    float acc = 10.0f;         // growth of the fill
    float _value = 0.0f;       // the fill, 0..1
    bool _isDown = false;      // a press began on this slider
    float _passedTime = 0.0f;  // seconds the current press has counted

    // Opens a slider over the player for the defender after `index` beaten ones. The caller
    // sets goodRatio and slowRatio in the same frame. Null, with a logged error, when the
    // overlay cannot be built.
    static DSlider* create(GameObject& targetTrans, int index, Report callBack);

    bool isSucess(float value) const;
    // The bar's fill, as it shows.
    float barValue() const { return _barValue; }
    // Colours the zone for the fill.
    void tick();
    void hide();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void findParts();
    void setPos();
    void placeZone();
    void checkNeedShowTuto();
    void fill(float dt);
    void release();
    void report(bool hit);
    void setBar(float value);
    void showPressing(bool on);

    float _barValue = 0.0f;
};

}  // namespace brv
