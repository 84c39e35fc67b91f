/*
 * Records a kick attempt frame by frame into the static data or, when GameSession::isReplay is
 * set, builds the scene from that data and plays it back. run() picks one of the two. While
 * recording, lateUpdate() stores poses through record(), and events come from two sources:
 * recordEvents() reads the session's flags and onBallEvent() listens to the ball. Playback is
 * stepped by lateUpdate() when rawData was set at the start, and by fixedUpdate() at the recorded
 * pace otherwise. Being static, data outlives the scene reload between recording and playback.
 */
#include "replay/ReplayManager.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/input/Input.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/ball/BallReplayEvent.hpp"
#include "kick/ball/WindPanel.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "replay/camera/ReplayCameras.hpp"

namespace brv {

namespace {

// The reset leaves data as an empty replay, not null, while the raw data, the name and the
// replay's ground are cleared.
const bool registered = GlobalState::add("ReplayManager", [] {
    ReplayManager::data = std::make_shared<ReplayData>();
    ReplayManager::rawData.reset();
    ReplayManager::replayName.reset();
    ReplayManager::instance = nullptr;
    KickSceneBuilder::replayGround.reset();
});

// Frames stored before recording stops: a replay holds at most one more.
constexpr size_t kFramesBeforeStop = ReplayData::kMaxFrames - 1;

ReplayObjectVO poseOf(const GameObject& object, const SimpleAni* ani) {
    ReplayObjectVO pose;
    pose.pos = object.transform().position();
    pose.rotation = object.transform().rotation();
    if (!ani) return pose;
    pose.aniDex = ani->currentAni();
    pose.aniFrame = ani->currentFrame();
    if (const GameObject* carrier = ani->getCurrentAniParentObj())
        pose.scaleX = carrier->transform().localScale().x;
    return pose;
}

}  // namespace

GameObject* ReplayManager::buildScene(Engine& engine) {
    if (GameSession::isReplay && data) {
        // Set before the build so that the scene comes up with the recorded kits, wind and pitch.
        ReplayKits::current() = {data->kit1, data->kit2};
        WindPanel::replayWind = data->windVel;
        KickSceneBuilder::replayGround = data->groundID;
    }
    GameObject* root = KickSceneBuilder::build(engine);
    if (GameSession::isReplay) ReplayCameras::build(root, KickSceneObjects::ball());
    root->addComponent<ReplayManager>();
    return root;
}

void ReplayManager::addEvent(ReplayEventData e) {
    if (!data || data->events.size() >= ReplayData::kMaxEvents) return;
    data->events.push_back(std::move(e));
}

float ReplayManager::now() const { return static_cast<float>(engine().clock().time); }

void ReplayManager::awake() {
    if (!playerTemplate) playerTemplate = KickFigure::player;
    if (GameSession::isReplay && data)
        if (GameObject* keeper = KickSceneObjects::keeper()) keeper->setActive(data->haveKeepr);
    instance = this;
}

void ReplayManager::onDestroy() {
    // A newer manager may have registered itself already, and the old one going away must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void ReplayManager::start() { startRoutine(run()); }

Routine ReplayManager::run() {
    _isPlayingLocalReplay = rawData.has_value();
    if (GameSession::isReplay) {
        startReplay();
        co_return;
    }
    const LevelData* level = ACam::levelData();
    if (level && level->isPassOrDribble()) co_return;
    co_await seconds(kRecordDelay);
    startRecord();
}

void ReplayManager::lateUpdate() {
    if (engine().input().keyPressed(Key::R)) {
        GameSession::keepForReplay();
        GameSession::isReplay = true;
        engine().loadScene(KickSceneEntry::kKickScene);
    }
    if (_recording) record();
    if (_replaying && _isPlayingLocalReplay) replay();
}

void ReplayManager::fixedUpdate() {
    if (!_replaying || _isPlayingLocalReplay) return;
    const FrameData* frame = currentFrameData();
    const float wait = frame && frame->interval > 0 ? frame->interval / 1000.0f : kDefaultStep;
    const auto t = static_cast<float>(engine().clock().fixedTime);
    // An interval of 33 waits 0.033 s: with fixed steps of 20 ms the first step is too early and
    // the second one plays the frame.
    if (t - _lastSec <= wait) return;
    replay();
    _lastSec = t;
}

// ---- recording

bool ReplayManager::needRecord() const {
    // Frames where none of these holds are not stored, so idle time before the shot or dribble is
    // missing from the replay.
    const GameSession* s = GameSession::instance;
    return s && (s->shooted || s->isPlayingAni || s->isDribble);
}

void ReplayManager::startRecord() {
    GameSession* session = GameSession::instance;
    if (!session) return;
    auto track = [](const GameSession::Figure& f) {
        GameObject* o = f.get();
        return Tracked{o, o ? o->getComponentInChildren<SimpleAni>(true) : nullptr};
    };
    _ball = Tracked{KickSceneObjects::ball(), nullptr};
    _friends.clear();
    _enemeys.clear();
    for (const auto& f : session->teamMates) _friends.push_back(track(f));
    for (const auto& f : session->enemeys) _enemeys.push_back(track(f));
    GameObject* keeper = KickSceneObjects::keeper();
    _keeper = keeper ? track(keeper) : Tracked{};

    // A new object, not a cleared one, so a holder of the previous replay's pointer keeps it
    // whole. It must exist before fillCareer() writes to it.
    data = std::make_shared<ReplayData>();
    data->haveKeepr = keeper != nullptr;
    if (GameSession::mode == GameMode::LEAGUE) fillCareer();
    if (const LevelData* level = ACam::levelData()) {
        data->camType = level->camType;
        data->forwardCamType = level->forwardCamType;
        data->windVel = level->windVel;
        data->groundID = level->groundID;
    }
    if (BullEyes::instance)
        if (const GameObject* eye = BullEyes::instance->visibleBullEye.get())
            data->bullEyePos = eye->transform().position();
    if (GameObject* ball = _ball.object.get())
        if (auto* b = ball->getComponent<Ball>())
            b->replayEvent.connect(this, [this](const BallReplayEvent& e) { onBallEvent(e); });
    _recording = true;
}

bool ReplayManager::recordingEnded() {
    const GameSession* s = GameSession::instance;
    // With 900 frames stored one more is still taken; at 901 recording stops.
    if (recordStop || !s || s->isSessionEnd || data->frames.size() > kFramesBeforeStop) return true;
    if (!s->isWin() && !s->isLose()) return false;
    // Zero means no result seen yet. The time is taken at the first check after a win or loss, and
    // recording may go on for kRecordAfterEnd seconds from there.
    if (_endStartTime == 0.0f) _endStartTime = now();
    return now() - _endStartTime >= kRecordAfterEnd;
}

void ReplayManager::record() {
    // recordingEnded() goes first so that its timer after the result starts even in frames that
    // are not stored. Passing both checks also means the session exists, which recordEvents()
    // relies on.
    if (recordingEnded() || !needRecord()) return;
    FrameData frame;
    if (GameObject* keeper = _keeper.object.get())
        frame.keeper = poseOf(*keeper, _keeper.ani.get());
    if (GameObject* ball = _ball.object.get()) frame.ball = poseOf(*ball, nullptr);
    for (const Tracked& t : _enemeys)
        if (GameObject* o = t.object.get()) frame.enemeys.push_back(poseOf(*o, t.ani.get()));
    for (const Tracked& t : _friends)
        if (GameObject* o = t.object.get()) frame.friends.push_back(poseOf(*o, t.ani.get()));
    // A figure removed meanwhile keeps its last pose, so every frame holds the same numbers.
    if (!data->frames.empty()) {
        const FrameData& last = data->frames.back();
        for (size_t i = frame.enemeys.size(); i < last.enemeys.size(); ++i)
            frame.enemeys.push_back(last.enemeys[i]);
        for (size_t i = frame.friends.size(); i < last.friends.size(); ++i)
            frame.friends.push_back(last.friends[i]);
    }
    // Called before the new frame is added: with 12 frames stored it will have index 12 and its
    // events carry 11. Events of the very first frame carry -1.
    recordEvents(static_cast<int>(data->frames.size()) - 1);
    // Cut to whole milliseconds, so 16.7 becomes 16; less than one gives 0, for which
    // fixedUpdate() uses kDefaultStep.
    const int ms = static_cast<int>(engine().clock().deltaTime * 1000.0f);
    frame.interval = std::min(ms, FrameData::kMaxInterval);
    data->frames.push_back(std::move(frame));
}

void ReplayManager::fillCareer() {
    data->kit1 = LeagueClothesSession::myKit;
    data->kit2 = LeagueClothesSession::enemeyKit;
    // Without a match or a current career the teams and the slot stay 0.
    if (const MatchSimulator* match = MatchSimulator::instance()) {
        data->team1 = match->team1();
        data->team2 = match->team2();
    }
    if (const auto& career = CookieForLeague::currentLeagueData()) data->slot = career->saveSlotID;
}

void ReplayManager::recordEvents(int before) {
    GameSession& s = *GameSession::instance;
    // Both flags are cleared once noted, so each raising gives one event. record() returns early
    // for frames it does not store, which leaves the flags untouched until the next stored one.
    if (s.getBallEffect) {
        addEvent({ReplayEventData::kGetBall, before});
        s.getBallEffect = false;
    }
    if (s.kickBallEffect) {
        addEvent({ReplayEventData::kKick, before});
        s.kickBallEffect = false;
    }
    // A win or loss can stay true for many frames and is not cleared here, so this keeps it to one
    // event.
    if (resultRecorded) return;
    if (s.isWin()) {
        resultRecorded = true;
        addEvent({ReplayEventData::kWin, before});
        const auto& mates = s.teamMates;
        auto holder = std::find_if(mates.begin(), mates.end(), [&](const auto& f) {
            // The null check matters when nobody holds the ball: a removed teammate would
            // otherwise compare equal and be taken for the holder.
            return f.get() && f.get() == s.HoldingBallTeamMate().get();
        });
        if (holder != mates.end()) data->goalMan = static_cast<int>(holder - mates.begin());
    } else if (s.isLose()) {
        resultRecorded = true;
        addEvent({ReplayEventData::kLose, before});
    }
}

void ReplayManager::onBallEvent(const BallReplayEvent& e) {
    if (!_recording) return;
    // The frame counts the frames this replay holds: the one before the event, and for the
    // super-power trail's start the one before that.
    const int stored = static_cast<int>(data->frames.size());
    // With 10 frames stored an event gets 9 and the trail's start 8; before the first frame these
    // are -1 and -2.
    const int frame = stored - (e.type == ReplayEventData::kSuperPowerOn ? 2 : 1);
    std::optional<std::string> sound;
    if (e.type == ReplayEventData::kSound) sound = e.sound;
    addEvent({e.type, frame, std::move(sound), e.soundVol});
}

}  // namespace brv
