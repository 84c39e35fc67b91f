// Playback of ReplayManager: the scene rebuilt from the replay's first frame, then one frame at
// a time with its events.
#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <string_view>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/ball/BallSuperPowerEffect.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "replay/ReplayManager.hpp"
#include "replay/camera/ReplayCam.hpp"
#include "replay/file/ReplayXml.hpp"

namespace brv {

namespace {

// The contact sounds a replay may name.
constexpr std::array<std::string_view, 6> kBallSounds = {"barHitBallSound",   "groundHitBallSound",
                                                         "bodyHitBallSound",  "keeperHitBallSound",
                                                         "modelHitBallSound", "netHitBallSound"};

// A sound event carries its name in the replay itself, so only the six names above are accepted.
// An event without a name fails the first test, which lets handleEvent dereference the name once
// this returns true.
bool isBallSound(const std::optional<std::string>& sound) {
    return sound && std::find(kBallSounds.begin(), kBallSounds.end(), *sound) != kBallSounds.end();
}

// A rotation read from a file may be anything; an unusable one shows the object unturned.
glm::quat usable(glm::quat q) {
    // A quaternion of length 2 such as (0, 0, 0, 2) comes out as (0, 0, 0, 1). Near zero length
    // the division would blow up, and a NaN length fails the comparison too, so both end in the
    // identity, whose w stands first.
    const float length = glm::length(q);
    return length > 1e-6f ? q / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Playback moves the object alone: no body, no contacts, no behaviour of its own.
void freeze(GameObject& object) {
    if (auto* rig = object.getComponent<Rigidbody>()) {
        // Made kinematic before the destroy call, so physics has no hold on the object even if the
        // body lives on for a while.
        rig->setIsKinematic(true);
        Engine::current().destroy(rig);
    }
    for (Collider* c : object.getComponentsInChildren<Collider>(true)) c->setEnabled(false);
    if (auto* body = object.getComponent<APlayer>()) {
        body->disableAni = true;
        body->setEnabled(false);
    }
    if (auto* move = object.getComponent<PlayerMove>()) move->setEnabled(false);
}

// The pose and the animation frame; the mirror goes on the carrier of the frame now shown.
void setTrans(GameObject& object, const std::optional<ReplayObjectVO>& pose, SimpleAni* ani) {
    // A frame without a pose for this object leaves it as the previous shown frame put it.
    if (!pose) return;
    // The animation frame has to be set before the carrier is asked for below; otherwise the
    // mirror scale would land on the carrier of the frame shown before.
    if (ani) ani->forceSetAni(pose->aniDex, pose->aniFrame);
    object.transform().setPosition(pose->pos);
    object.transform().setRotation(usable(pose->rotation));
    if (GameObject* carrier = ani ? ani->getCurrentAniParentObj() : nullptr)
        carrier->transform().setLocalScale({pose->scaleX, 1.0f, 1.0f});
}

void playClip(SoundClip* clip, float volume) {
    if (clip && *clip) SoundManager::playSound(*clip, 0.0f, volume, 1.0f);
}

}  // namespace

// Both refusals leave _replaying as it was and the scene untouched. The test for frames comes
// first because rebuildScene takes the front frame, and checkPlayable answers with a reason, empty
// when the replay can be shown.
void ReplayManager::startReplay() {
    if (!data || data->frames.empty()) {
        log::warn("replay: nothing recorded to play back");
        return;
    }
    if (std::string why = ReplayXml::checkPlayable(*data); !why.empty()) {
        log::error("replay: cannot play back: {}", why);
        return;
    }
    rebuildScene();
    _replaying = true;
}

void ReplayManager::rebuildScene() {
    const FrameData& first = data->frames.front();
    rebuildBall(first);
    rebuildKeeper(first);
    // The object list and the animation list of each side are filled in step, so index i means the
    // same player in both and in every frame's list. playFrame relies on this when it indexes them
    // together.
    _enemeysForReplay.clear();
    _friendsForReplay.clear();
    _enemeysAni.clear();
    _friendsAni.clear();
    // The look number runs on from one side to the other: two enemeys and three friends get 1, 2
    // and then 3, 4, 5.
    unsigned look = 1;
    for (const ReplayObjectVO& pose : first.enemeys) {
        GameObject* o = rebuildPlayer(pose, false, look++);
        _enemeysForReplay.emplace_back(o);
        _enemeysAni.emplace_back(o->getComponentInChildren<SimpleAni>(true));
    }
    for (const ReplayObjectVO& pose : first.friends) {
        GameObject* o = rebuildPlayer(pose, true, look++);
        _friendsForReplay.emplace_back(o);
        _friendsAni.emplace_back(o->getComponentInChildren<SimpleAni>(true));
    }
    showThroughReplayCamera();
}

// Reuses the scene's own ball instead of creating one. The first frame must hold a ball pose,
// since it is read here without a test; without a ball in the scene the target is not set up
// either.
void ReplayManager::rebuildBall(const FrameData& first) {
    GameObject* ball = KickSceneObjects::ball();
    _ballForReplay = ball;
    if (!ball) return;
    ball->transform().setPosition(first.ball->pos);
    freeze(*ball);
    if (auto* b = ball->getComponent<Ball>()) b->setEnabled(false);
    _ballTail = ball->find("tail");
    // A recording without a target holds the zero point.
    _bullEyeForReplay = nullptr;
    // The value -1 lies below every frame index, so playFrame keeps the target hidden unless a hit
    // is found here. A hit at frame 60 keeps it visible through frame 60 and hides it from 61 on.
    _bullEyeFrame = -1;
    if (!BullEyes::instance || data->bullEyePos == glm::vec3(0.0f)) return;
    _bullEyeForReplay = BullEyes::instance->setABullEyeForReplay(data->bullEyePos);
    const auto hit = std::find_if(data->events.begin(), data->events.end(), [](const auto& e) {
        return e.type == ReplayEventData::kBullEyeHit;
    });
    if (hit != data->events.end()) _bullEyeFrame = hit->frame;
}

void ReplayManager::rebuildKeeper(const FrameData& first) {
    // When the recording has no keeper, the scene's own is left alone and the null handle makes
    // playFrame skip it.
    GameObject* keeper = data->haveKeepr ? KickSceneObjects::keeper() : nullptr;
    _keeperForReplay = keeper;
    if (!keeper) return;
    // playFrame moves the keeper only while it is active, so one that was switched off must be
    // switched on here.
    keeper->setActive(true);
    freeze(*keeper);
    if (auto* body = keeper->getComponent<APlayer>()) body->isKeeper = true;
    _keeperAni = keeper->getComponentInChildren<SimpleAni>(true);
    setTrans(*keeper, first.keeper, _keeperAni.get());
}

GameObject* ReplayManager::rebuildPlayer(const ReplayObjectVO& pose, bool isFriend, unsigned look) {
    // New players become siblings of this object when it has a parent, and its children otherwise.
    GameObject* root = gameObject().parent() ? gameObject().parent() : &gameObject();
    GameObject* o =
        playerTemplate({isFriend ? "replayFriend" : "replayEnemey", isFriend, false, look}, root);
    freeze(*o);
    if (auto* body = o->getComponent<APlayer>()) body->setIsFriend(isFriend);
    setTrans(*o, pose, o->getComponentInChildren<SimpleAni>(true));
    return o;
}

// The kick camera of the recorded attempt gives way to the replay cameras; the first of them
// shows the playback unless the controls have already chosen one.
void ReplayManager::showThroughReplayCamera() {
    InitScene* init = InitScene::instance;
    if (ACam* cam = init ? init->camOf(data->camType) : nullptr) cam->setLive(false);
    std::vector<ReplayCam*> cams = engine().findObjectsOfType<ReplayCam>(true);
    if (cams.empty()) return;
    for (ReplayCam* c : cams)
        if (c->enabled()) return;
    cams.front()->setLive(true);
}

// The number is stored before the frame is shown because playFrame compares the target's hit frame
// with _currentFrame. This path also works while paused. A number out of range is stored but shows
// nothing, and currentFrameData then returns null.
void ReplayManager::setCurrentFrame(int frame) {
    _currentFrame = frame;
    playFrame(frame);
}

const FrameData* ReplayManager::currentFrameData() const {
    if (!data || _currentFrame < 0 || _currentFrame >= static_cast<int>(data->frames.size()))
        return nullptr;
    return &data->frames[static_cast<size_t>(_currentFrame)];
}

// Shows the current frame, then steps on. With 100 frames, showing frame 99 makes the counter 100,
// so playback pauses, the counter goes back to 99 and the restart is scheduled.
void ReplayManager::replay() {
    if (!enabled() || paused) return;
    playFrame(_currentFrame);
    // A taken ball or a kick has already added one inside playFrame, so after a kick in frame 40
    // the next frame shown is 42.
    _currentFrame += 1;
    const int count = static_cast<int>(data->frames.size());
    if (_currentFrame < count) return;
    paused = true;
    // Brings the counter back into range, also when an event's extra step has carried it past
    // count.
    _currentFrame = count - 1;
    // Stopping the pending routine first keeps at most one restart waiting.
    if (_restart >= 0) stopRoutine(_restart);
    _restart = startRoutine(restartLater());
}

Routine ReplayManager::restartLater() {
    co_await seconds(kRestartDelay);
    // The routine is about to end, so its id is forgotten before replay could try to stop it.
    _restart = -1;
    resetReplay();
}

// Shows nothing itself: with paused cleared, the next replay call plays frame 0 and so announces
// the first frame again.
void ReplayManager::resetReplay() {
    _currentFrame = 0;
    paused = false;
}

void ReplayManager::playFrame(int v) {
    if (!data || v < 0 || v >= static_cast<int>(data->frames.size())) return;
    const FrameData& frame = data->frames[static_cast<size_t>(v)];
    if (GameObject* ball = _ballForReplay.get()) setTrans(*ball, frame.ball, nullptr);
    // The tail is off in frame 0, where a looping ball jumps back to its start, and while playback
    // is paused.
    if (GameObject* tail = _ballTail.get()) tail->setActive(v > 0 && !paused);
    // The target hangs until the frame it was hit in, also when the replay loops or is scrubbed
    // back; a target that was never hit is not shown.
    if (GameObject* eye = _bullEyeForReplay.get()) eye->setActive(_bullEyeFrame >= _currentFrame);
    GameObject* keeper = _keeperForReplay.get();
    if (keeper && keeper->activeSelf()) setTrans(*keeper, frame.keeper, _keeperAni.get());
    // Stops at the shorter list, so a frame holding fewer players than the first one leaves the
    // others in their last pose.
    for (size_t i = 0; i < _enemeysForReplay.size() && i < frame.enemeys.size(); ++i)
        if (GameObject* o = _enemeysForReplay[i].get())
            setTrans(*o, frame.enemeys[i], _enemeysAni[i].get());
    for (size_t i = 0; i < _friendsForReplay.size() && i < frame.friends.size(); ++i)
        if (GameObject* o = _friendsForReplay[i].get())
            setTrans(*o, frame.friends[i], _friendsAni[i].get());
    // Events fire after the poses are set, so a kick's burst appears where the ball is in this
    // frame. Frames that a scrub jumps over fire nothing.
    for (const ReplayEventData& e : data->events)
        if (e.frame == v) handleEvent(e);
    // Emitted last, because the replay cameras answer by reading the ball's new position.
    if (v <= 1) onFirstFrame.emit();
}

void ReplayManager::handleEvent(const ReplayEventData& e) {
    SoundManager* sounds = SoundManager::instance();
    switch (e.type) {
        case ReplayEventData::kGetBall:
        case ReplayEventData::kKick:
            // Returning here while the bar is held also skips the extra step below, so the counter
            // stays on the frame the bar chose.
            if (isDraging) return;
            showEffect(e.type);
            _currentFrame += 1;
            return;
        case ReplayEventData::kBullEyeHit:
            if (isDraging) return;
            if (sounds) playClip(&sounds->hitBullEye, 1.0f);
            if (BullEyes::instance) BullEyes::instance->showHitEffectForReplay();
            return;
        case ReplayEventData::kSound:
            if (!isDraging && sounds && isBallSound(e.sound))
                playClip(sounds->clipByName(*e.sound), e.soundVol);
            return;
        // Obeyed during a drag as well, since this switches a lasting state of the trail and is
        // not a one-time effect.
        case ReplayEventData::kSuperPowerOn:
        case ReplayEventData::kSuperPowerOff:
            if (GameObject* ball = _ballForReplay.get())
                if (auto* trail = ball->getComponentInChildren<BallSuperPowerEffect>(true))
                    trail->isSuperPowerOnInReplay = e.type == ReplayEventData::kSuperPowerOn;
            return;
        default:
            return;
    }
}

void ReplayManager::showEffect(int type) {
    // A taken ball also arrives here but shows nothing; its event only costs the extra frame step.
    if (type != ReplayEventData::kKick) return;
    GameObject* ball = _ballForReplay.get();
    if (!ball) return;
    // The shot's burst, a little larger than a taken ball's; it goes by itself after 1.2 s.
    GameObject* effect = GetBallEffect::show(ball->transform().position(), kShootEffectScale);
    effect->setName("ShootEffect");
    if (SoundManager* sounds = SoundManager::instance()) playClip(&sounds->kickBallSound, 1.0f);
}

}  // namespace brv
