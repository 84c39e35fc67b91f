#pragma once
// The controls over a replay in the kick scene, built from "ui/replay/ReplayUI": a bar that
// shows the played frame and scrubs when dragged (the picture takes the scan-line look while it
// moves), pause and play, a tap on the picture to change the replay camera, and by where the
// replay came from either save (an attempt just played, a match highlight), upload (a replay
// file from the list) or like (a gallery replay); then a screenshot and close. Outside replay
// mode the controls switch themselves off.
//
// A playback with nothing to show (no recording, or one playback cannot follow) closes at once.
// Closing a replay from the lists loads the career scene behind the loading overlay; closing
// any other replay hands the attempt on to its result step.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class ReplayCam;
class ReplayManager;
class UiButton;
class UiSlider;

class ReplayUI : public Component {
public:
    static constexpr const char* kTemplate = "ui/replay/ReplayUI";
    static constexpr float kCloseDelay = 0.03f;        // game seconds before the scene moves on
    static constexpr float kTapGrace = 0.25f;          // s after the start when taps change nothing
    static constexpr float kScanLineHold = 0.15f;      // game seconds the look outlasts a drag move
    static constexpr int kUploadLevel = 5;             // the player's level for sharing online
    static constexpr const char* playSprite = "play";  // shown while paused
    static constexpr const char* pauseSprite = "pause";  // shown while playing

    std::vector<Handle<ReplayCam>> camList;  // in switching order
    Handle<ReplayManager> manager;
    UiSlider* controlSlider = nullptr;
    UiSlider* showSlider = nullptr;
    UiButton* playBtn = nullptr;
    float startTime = 0.0f;
    bool _orgPaused = false;
    static inline int _currentCamIndex = 0;  // kept for the run: the next replay opens with it
    ReplayCam* _currentCam = nullptr;
    UiButton* uploadBtn = nullptr;
    UiButton* saveBtn = nullptr;
    UiButton* likeBtn = nullptr;
    int shotScreenCor = -1;  // the running screenshot routine, or -1

    void onSwitchCam();
    void onDrag(float value);
    void onEndDrag();
    void onClickPause();
    void onClose();
    void onSave();
    void onUpload();
    void likeReplay();
    void onScreenShot();
    bool isReplayLiked() const;
    bool isReplayUploaded() const;
    void refreshCam();
    void resetScreenScanLine();
    // The controls' own layer; null outside replay mode.
    GameObject* canvas() const { return _canvas.get(); }

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void bind(GameObject& root);
    void chooseButtons();
    void showPlaying(bool playing);
    void pause();
    void setScanLine(bool on);
    void savedAs(bool saved);
    Routine showSavedWhenClear();
    Routine endScanLineLater();
    Routine closeLater();
    Routine screenShot();

    Handle<GameObject> _canvas;
    int _scanLineEnd = -1;
    bool _dragging = false;
    bool _closing = false;
};

}  // namespace brv
