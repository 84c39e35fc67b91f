#pragma once
// Records the kick scene frame by frame into the current replay, or, when the scene is loaded
// with GameSession::isReplay set, rebuilds it from the current replay and plays it back. One
// lives on each load of the kick scene; the static fields outlive loads and are how a replay
// travels between screens: put it into `data`, set the replay flag and load the kick scene.
//
// Recording starts 0.05 s into the scene (never at pass or dribble levels), stores a frame only
// while the ball is in play, an animation runs or a dribble goes on, and ends for good when the
// session ends, recordStop is set, 901 frames are held or 2.5 s have passed since the attempt
// was decided. Playback shows one frame a rendered frame when a replay file was loaded in this
// run, else one frame per recorded interval on the physics steps; at the last frame it pauses
// 0.05 s and starts again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Signal.hpp"
#include "engine/routine/Routine.hpp"
#include "kick/visual/FigureBuilder.hpp"
#include "replay/ReplayData.hpp"

namespace brv {

class Engine;
class SimpleAni;
struct BallReplayEvent;

class ReplayManager : public Component {
public:
    static constexpr float kRecordDelay = 0.05f;    // game seconds after the scene starts
    static constexpr float kRecordAfterEnd = 2.5f;  // game seconds after the decision
    static constexpr float kRestartDelay = 0.05f;   // the pause on the last frame
    static constexpr float kDefaultStep = 0.016f;   // for a frame without an interval
    static constexpr float kShootEffectScale = 1.3f;

    // ---- kept across scene loads
    static inline std::shared_ptr<ReplayData> data = std::make_shared<ReplayData>();
    static inline std::optional<std::string> rawData;     // stored bytes of the last loaded file
    static inline std::optional<std::string> replayName;  // its file name
    static inline ReplayManager* instance = nullptr;

    // The kick scene with its recorder and player: what the game loads as "KickScene". In
    // replay mode the recording's kits, wind and pitch look are handed to the scene first.
    static GameObject* buildScene(Engine& engine);

    // Appends to the current replay; a replay keeps at most 100 events.
    static void addEvent(ReplayEventData e);

    // The model playback creates for every recorded teammate and defender.
    std::function<GameObject*(const FigureTraits&, GameObject* parent)> playerTemplate;

    // ---- recording
    bool recordStop = false;  // set by the rewind offer when the player leaves for the shop
    bool resultRecorded = false;
    bool recording() const { return _recording; }
    // The ball is in play, an animation runs or a dribble goes on.
    bool needRecord() const;

    // ---- playback
    bool paused = false;
    bool isDraging = false;  // the progress bar is held: no sounds or effects fire
    Signal<> onFirstFrame;   // frame 0 or 1 was shown
    bool replaying() const { return _replaying; }
    int currentFrame() const { return _currentFrame; }
    // Shows that frame at once (the progress bar).
    void setCurrentFrame(int frame);
    // The frame at currentFrame, or null past the end.
    const FrameData* currentFrameData() const;
    GameObject* ballForReplay() const { return _ballForReplay.get(); }
    GameObject* keeperForReplay() const { return _keeperForReplay.get(); }
    const std::vector<Handle<GameObject>>& friendsForReplay() const { return _friendsForReplay; }
    const std::vector<Handle<GameObject>>& enemeysForReplay() const { return _enemeysForReplay; }

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    struct Tracked {
        Handle<GameObject> object;
        Handle<SimpleAni> ani;
    };

    Routine run();
    // Recording.
    void startRecord();
    void fillCareer();
    void record();
    bool recordingEnded();
    void recordEvents(int before);
    void onBallEvent(const BallReplayEvent& e);
    // Playback.
    void startReplay();
    void rebuildScene();
    void rebuildBall(const FrameData& first);
    void rebuildKeeper(const FrameData& first);
    GameObject* rebuildPlayer(const ReplayObjectVO& pose, bool isFriend, unsigned look);
    void showThroughReplayCamera();
    void replay();
    void playFrame(int v);
    void handleEvent(const ReplayEventData& e);
    void showEffect(int type);
    Routine restartLater();
    void resetReplay();
    float now() const;

    bool _isPlayingLocalReplay = true;
    float _lastSec = 0.0f;
    bool _recording = false;
    float _endStartTime = 0.0f;
    bool _replaying = false;
    int _currentFrame = 0;
    int _restart = -1;  // routine of a pending restart
    Tracked _ball, _keeper;
    std::vector<Tracked> _friends, _enemeys;
    Handle<GameObject> _ballForReplay, _keeperForReplay, _ballTail, _bullEyeForReplay;
    int _bullEyeFrame = -1;  // of the replay's first target hit, -1 for none
    Handle<SimpleAni> _keeperAni;
    std::vector<Handle<GameObject>> _friendsForReplay, _enemeysForReplay;
    std::vector<Handle<SimpleAni>> _friendsAni, _enemeysAni;
};

}  // namespace brv
