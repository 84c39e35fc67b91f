/*
 * Runs the controls over a replay: it follows playback, lets the player scrub, pause and switch
 * cameras, and offers save, upload, like and screenshot. start finds the cameras and binds the
 * template, then update moves the slider from the ReplayManager's frame and turns taps into camera
 * switches. Dragging writes the other way, setting the manager's frame and pausing it. Closing
 * runs once, through onClose and then closeLater, which goes to the match result or the league
 * scene. The canvas is an object separate from this component, so it is held by handle and
 * destroyed explicitly.
 */
#include "ui/replay/ReplayUI.hpp"

#include "career/player/ExpUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiBackend.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/referee/CheckIsGameOver.hpp"
#include "kick/session/GameSession.hpp"
#include "replay/ReplayManager.hpp"
#include "replay/camera/ReplayCam.hpp"
#include "replay/camera/ScreenScanLine.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "replay/file/ReplaySaver.hpp"
#include "ui/league/AddReplaySlotsView.hpp"
#include "ui/league/GoalOrAssistView.hpp"
#include "ui/replay/ReplayAllControler.hpp"
#include "ui/replay/ReplayGallery.hpp"
#include "ui/replay/SwithReplayCamHint.hpp"
#include "ui/share/ScreenShotFrame.hpp"
#include "ui/share/ShareScreenShotView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/common/UICamera.hpp"
#include "ui/widgets/overlay/GameHint.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {

namespace {
constexpr const char* kLeagueScene = "LeagueScene";
constexpr glm::vec4 kRed{1.0f, 0.353f, 0.373f, 1.0f};  // the theme's lost red
constexpr glm::vec4 kGreen{0.42f, 0.9f, 0.47f, 1.0f};  // the theme's won green

void show(UiButton* button, bool on) {
    if (button) button->gameObject().setActive(on);
}
void allow(UiButton* button, bool on) {
    if (button) button->setInteractable(on);
}
}  // namespace

void ReplayUI::start() {
    // Outside a replay the component stays disabled; update() would otherwise find nothing
    // replaying and call onClose.
    if (!GameSession::isReplay) {
        setEnabled(false);
        return;
    }
    manager = ReplayManager::instance;
    for (ReplayCam* cam : engine().findObjectsOfType<ReplayCam>(true)) camList.emplace_back(cam);
    startTime = static_cast<float>(engine().clock().time);
    if (GameObject* root = ScreenTemplate::instantiate(kTemplate)) bind(*root);
    const int frames =
        ReplayManager::data ? static_cast<int>(ReplayManager::data->frames.size()) : 0;
    // The top value is the last frame index: 300 frames give 299, and no data gives 0 rather than
    // -1.
    for (UiSlider* bar : {controlSlider, showSlider})
        if (bar) bar->element().set("to", static_cast<double>(std::max(0, frames - 1)));
    chooseButtons();
    refreshCam();
}

void ReplayUI::bind(GameObject& root) {
    _canvas = &root;
    controlSlider = UiPath::get<UiSlider>(root, "bar/controlSlider");
    showSlider = UiPath::get<UiSlider>(root, "bar/showSlider");
    playBtn = bindButton(*this, root, "bar/playBtn", &ReplayUI::onClickPause);
    saveBtn = bindButton(*this, root, "bar/btns/saveBtn", &ReplayUI::onSave);
    uploadBtn = bindButton(*this, root, "bar/btns/uploadBtn", &ReplayUI::onUpload);
    likeBtn = bindButton(*this, root, "bar/btns/likeBtn", &ReplayUI::likeReplay);
    bindButton(*this, root, "bar/btns/shotBtn", &ReplayUI::onScreenShot);
    bindButton(*this, root, "closeBtn", &ReplayUI::onClose);
    if (controlSlider) {
        controlSlider->element().event.connect(this, [this](std::string_view name, const UiValue&) {
            if (name == "dragStarted") _dragging = true;
            if (name == "dragEnded") onEndDrag();
        });
        // The player drags controlSlider, while showSlider follows playback from update(). Value
        // changes that come without a drag are ignored, so they neither seek nor pause.
        controlSlider->onValueChanged.connect(this, [this](float v) {
            if (_dragging) onDrag(v);
        });
    }
    if (GameObject* hint = UiPath::find(root, "SwithReplayCamHint"))
        hint->addComponent<SwithReplayCamHint>();
}

// Three cases: a gallery replay can be liked, a replay from a local file can be uploaded, and a
// match just played can be saved. Like and upload are greyed out once done.
void ReplayUI::chooseButtons() {
    if (GameSession::mode == GameMode::REPLAY) {
        show(saveBtn, false);
        const ReplayAllControler* player = ReplayAllControler::instance();
        const bool gallery = player && player->cloudReplayData;
        show(likeBtn, gallery);
        show(uploadBtn, !gallery);
        if (gallery)
            allow(likeBtn, !isReplayLiked());
        else
            allow(uploadBtn, !isReplayUploaded());
    } else {
        show(uploadBtn, false);
        show(likeBtn, false);
        show(saveBtn, true);
    }
    // savedAs sets this flag on the recording itself, so controls opened again on the same
    // recording do not offer a second save.
    if (ReplayManager::data && ReplayManager::data->saved) allow(saveBtn, false);
}

// A replay without a gallery name counts as not liked.
bool ReplayUI::isReplayLiked() const {
    const ReplayAllControler* player = ReplayAllControler::instance();
    return player && !player->cloudReplayName.empty() &&
           CookieForReplay::isReplayLiked(player->cloudReplayName);
}

bool ReplayUI::isReplayUploaded() const {
    return ReplayManager::replayName &&
           CookieForReplay::isReplayUploaded(*ReplayManager::replayName);
}

void ReplayUI::refreshCam() {
    // All cameras go off first, so at most one is live afterwards, and none if the chosen one is
    // gone.
    for (const Handle<ReplayCam>& cam : camList)
        if (ReplayCam* c = cam.get()) c->setLive(false);
    _currentCam = nullptr;
    if (camList.empty()) return;
    if (_currentCamIndex < 0 || _currentCamIndex >= static_cast<int>(camList.size()))
        _currentCamIndex = 0;
    _currentCam = camList[static_cast<size_t>(_currentCamIndex)].get();
    if (_currentCam) _currentCam->setLive(true);
}

void ReplayUI::update() {
    ReplayManager* m = manager.get();
    if (!m || !m->replaying()) {  // nothing recorded, or a replay playback could not follow
        onClose();
        return;
    }
    // Written when the frame has changed, not on every update.
    if (showSlider && static_cast<int>(showSlider->value()) != m->currentFrame())
        showSlider->setValue(static_cast<float>(m->currentFrame()));
    const Input& input = engine().input();
    const float now = static_cast<float>(engine().clock().time);
    // A press over the UI belongs to its widget. One within kTapGrace of the start is ignored too,
    // so a press left over from opening the replay does not switch the camera.
    if (input.pointerPressed() && !UICamera::isHitUI() && now - startTime > kTapGrace)
        onSwitchCam();
    if (input.backPressed()) onClose();
}

void ReplayUI::onSwitchCam() {
    ++_currentCamIndex;
    // With three cameras the index goes 0, 1, 2, 0; with none it stays 0 and refreshCam returns
    // early.
    if (_currentCamIndex >= static_cast<int>(camList.size())) _currentCamIndex = 0;
    refreshCam();
}

void ReplayUI::onDrag(float value) {
    ReplayManager* m = manager.get();
    if (!m) return;
    // The fraction is cut off: a slider value of 41.7 shows frame 41.
    m->setCurrentFrame(static_cast<int>(value));
    m->paused = true;
    m->isDraging = true;
    if (!_currentCam) return;
    setScanLine(true);
    // Each drag step restarts the hold, so the scan line goes off kScanLineHold seconds after the
    // last movement, even if the drag has not ended.
    if (_scanLineEnd >= 0) stopRoutine(_scanLineEnd);
    _scanLineEnd = startRoutine(endScanLineLater());
}

Routine ReplayUI::endScanLineLater() {
    co_await seconds(kScanLineHold);
    // Cleared as the routine ends, so onDrag does not stop one that is already over.
    _scanLineEnd = -1;
    resetScreenScanLine();
}

void ReplayUI::onEndDrag() {
    _dragging = false;
    if (ReplayManager* m = manager.get()) {
        // onDrag pauses without touching _orgPaused, so letting go brings back what the play
        // button last chose.
        m->paused = _orgPaused;
        m->isDraging = false;
    }
    resetScreenScanLine();
}

void ReplayUI::resetScreenScanLine() { setScanLine(false); }

void ReplayUI::setScanLine(bool on) {
    // Goes over all cameras, so turning the effect on for the current one also turns it off on a
    // camera that was left by a switch.
    for (const Handle<ReplayCam>& cam : camList)
        if (ReplayCam* c = cam.get())
            if (auto* look = c->gameObject().getComponent<ScreenScanLine>())
                look->setEnabled(on && c == _currentCam);
}

void ReplayUI::showPlaying(bool playing) {
    // The button pictures what a press will do: pause while playing, play while paused.
    if (playBtn) playBtn->element().set("picture", std::string(playing ? pauseSprite : playSprite));
}

void ReplayUI::pause() {
    if (ReplayManager* m = manager.get()) m->paused = true;
    showPlaying(false);
}

void ReplayUI::onClickPause() {
    ReplayManager* m = manager.get();
    if (!m) return;
    m->paused = !m->paused;
    _orgPaused = m->paused;
    showPlaying(!m->paused);
    UiSound::click();
}

void ReplayUI::onClose() {
    // update() can call this on every frame once playback is gone, and closeLater waits before it
    // destroys anything; the flag lets a single closing run.
    if (_closing) return;
    _closing = true;
    UiSound::click();
    if (ReplayManager* m = manager.get()) m->paused = true;
    GameSession::isReplay = false;
    // In this mode closeLater is certain to load a scene; after a match it may show the result
    // view instead.
    if (GameSession::mode == GameMode::REPLAY) StageLoading::create("");
    startRoutine(closeLater());
}

Routine ReplayUI::closeLater() {
    co_await seconds(kCloseDelay);
    if (GameObject* c = _canvas.get()) engine().destroy(c);
    CheckIsGameOver* referee = CheckIsGameOver::instance;
    // After a match the referee shows the result without a scene change. A replay from the list or
    // gallery, or a match without a referee, goes to the league scene.
    if (GameSession::mode != GameMode::REPLAY && referee)
        referee->showResultView();
    else
        engine().loadScene(kLeagueScene);
    engine().destroy(this);
}

void ReplayUI::onSave() {
    UiSound::click();
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a career there is no slot limit to test. When the slots are full, the save button
    // stays on, so the save can be tried again after slots were added.
    if (career && CookieForReplay::isFull(career->saveSlotID)) {
        pause();
        GameHint::create(LM::getText("replayFull"), kRed);
        AddReplaySlotsView::create();
        return;
    }
    // Off while the save runs, so one recording is not saved twice; savedAs turns it on again
    // after a failure.
    allow(saveBtn, false);
    Handle<ReplayUI> self(this);
    ReplaySaver::create(ReplayManager::data, [self](bool saved) {
        if (self) self->savedAs(saved);
    });
}

void ReplayUI::savedAs(bool saved) {
    if (!saved) {
        allow(saveBtn, true);
        GameHint::create(LM::getText("saveFail"), kRed);
        return;
    }
    if (ReplayManager::data) ReplayManager::data->saved = true;
    startRoutine(showSavedWhenClear());
}

Routine ReplayUI::showSavedWhenClear() {
    // The goal's celebration stays up for a few seconds into its replay, in the middle of the
    // picture where the toast shows: the toast waits for it to go, so both can be read.
    while (GoalOrAssistView::instance()) co_await nextFrame();
    GameHint::create(LM::getText("saveSucess"), kGreen);
}

void ReplayUI::onUpload() {
    if (ExpUtil::currentLevel() < kUploadLevel) {
        GameHint::create(LM::getText("needLevelToUpCloud"), kRed);
        return;
    }
    pause();
    // Off before the form opens. The form's close callback turns it on again unless the replay
    // counts as uploaded by then.
    allow(uploadBtn, false);
    Handle<ReplayUI> self(this);
    const auto answer =
        ReplayGallery::current().openUpload(ReplayManager::replayName.value_or(""), [self] {
            if (self) allow(self->uploadBtn, !self->isReplayUploaded());
        });
    if (answer == ReplayGallery::Answer::Done) return;
    // The gallery did not take the request, so the button is given back here.
    allow(uploadBtn, !isReplayUploaded());
    GameHint::create(LM::getText("cloudNotAvailable"), kRed);
}

void ReplayUI::likeReplay() {
    const ReplayAllControler* player = ReplayAllControler::instance();
    if (!player || player->cloudReplayName.empty()) return;
    // The like is noted locally after the gallery has taken it; a refusal leaves the button on and
    // stores nothing.
    if (ReplayGallery::current().like(player->cloudReplayName) != ReplayGallery::Answer::Done) {
        GameHint::create(LM::getText("cloudNotAvailable"), kRed);
        return;
    }
    allow(likeBtn, false);
    CookieForReplay::addLikedReplay(player->cloudReplayName);
}

void ReplayUI::onScreenShot() {
    // shotScreenCor stays at 0 or above until screenShot sets it to -1 as its last step, so
    // presses during a shot are ignored.
    if (shotScreenCor >= 0) return;
    shotScreenCor = startRoutine(screenShot());
    UiSound::play("screenShot");
}

// The picture has the viewfinder over the replay and none of the controls; they come back a
// frame after the share view has opened over them.
Routine ReplayUI::screenShot() {
    pause();
    Handle<GameObject> frame(ScreenShotFrame::create());
    GameObject* c = _canvas.get();
    if (c) c->setActive(false);
    co_await nextFrame();  // drawn without the controls
    ShareScreenShotView::create(engine().ui().capture());
    co_await nextFrame();
    // Fetched again from the handle, because the canvas may have been destroyed during the wait.
    if ((c = _canvas.get())) c->setActive(true);
    if (GameObject* f = frame.get()) engine().destroy(f);
    shotScreenCor = -1;
}

void ReplayUI::onDestroy() {
    // The cameras and the canvas are objects of their own: without these two steps the effect
    // could stay on and the controls could stay on screen after this component is gone.
    resetScreenScanLine();
    if (GameObject* c = _canvas.get()) engine().destroy(c);
}

}  // namespace brv
