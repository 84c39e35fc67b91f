#pragma once
// The end panel of the kick scene: it holds the finished scene for a moment, then has the
// referee run the result flow. A won career shot with a recording of more than 30 frames shows
// the replay offer (ui, with its fill bar "Panel/loading" and the button "Panel/replayBtn")
// while the bar fills for 2.5 s; a tap on the button plays the attempt again before the flow
// goes on. A lost career attempt gets the rewind offer instead, as does the last life of an
// academy run.
//
// The panel's template is built when the UI can build it; without it the waits still run.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class TouchToContinue : public Component {
public:
    static constexpr const char* kTemplate = "ui/ReplayOffer";
    static constexpr const char* kCaptionKey = "watchReplay";
    static constexpr float kAfterEnd = 0.1f;         // s after isEnd before the panel decides
    static constexpr float kOfferTime = 2.5f;        // s the fill bar takes
    static constexpr float kWonWait = 1.75f;         // s before the flow after a win
    static constexpr float kLostWait = 1.35f;        // s before it otherwise
    static constexpr float kDribbleRewind = 1.0f;    // s before the rewind offer on a dribble level
    static constexpr float kReplayNotBefore = 0.3f;  // s after the decision
    static constexpr float kLoadAfter = 0.1f;        // s from the tap to the replay's load
    static constexpr int kReplayFrames = 30;         // a recording must be longer to be offered
    static constexpr int kAdRewinds = 2;             // advert rewinds a practice run may take

    Handle<GameObject> ui;  // the replay offer

    // The waiting routine, started before the first frame outside replays.
    Routine checkEnd();
    void showRecoder();
    void unShowRecoder();
    // Not used: the fill of the older panel, full over 2.5 s after a win, empty over 1.5 s.
    void startLoading();
    // Unless a replay was asked for: hides the offer and ends the attempt.
    void onLoadingComplete();
    // The replay button: once, at normal speed, from 0.3 s after the decision.
    void onReplay();
    Routine GoReplayScene();

    bool isInReplayProcess() const { return _isInReplayProcess; }

protected:
    void awake() override;
    void start() override;

private:
    void buildUi();
    void setFill(float amount);
    void fill(float from, float to, float seconds);
    void waitThenComplete(float seconds);
    void openRewind(bool dribble);
    void endAcademyRun();
    bool offersReplay() const;

    double _startTime = 0.0;  // game seconds when the panel decided
    Tween _tween;
    bool _isInReplayProcess = false;
};

}  // namespace brv
