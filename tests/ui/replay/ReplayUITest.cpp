// The replay controls over a playback in the headless kick scene: which of save, upload and
// like a replay shows by where it came from, scrubbing with its scan-line look, pause across a
// drag, camera switching by tap, saving (into a full slot, failed, done), the level gate of
// uploading and leaving playback.
#include <gtest/gtest.h>

#include "career/player/ExpUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/setup/KickSceneAids.hpp"
#include "replay/ReplayFolder.hpp"
#include "replay/ReplayScene.hpp"
#include "replay/camera/ReplayCam.hpp"
#include "replay/camera/ScreenScanLine.hpp"
#include "replay/file/ReplaySaver.hpp"
#include "support/ExpectLog.hpp"
#include "support/SampleCareer.hpp"
#include "ui/UiTestFixture.hpp"
#include "ui/replay/ReplayAllControler.hpp"
#include "ui/replay/ReplayTemplates.hpp"
#include "ui/replay/ReplayUI.hpp"
#include "ui/share/ShareScreenShotView.hpp"
#include "ui/share/SharedImage.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

// Every Controls brings its own engine, folder and career, but the game mode and the replay name
// are static and outlive it. A test that changes those puts them back itself.
struct Controls : RecordedScene {
    ReplayFolder folder{engine};
    std::shared_ptr<LeagueStatusVO> career = sampleCareer();

    // The templates go in before any scene can be built. The kick scene gets the controls on the
    // object that buildScene returns, and LeagueScene is a stub holding one named object, enough
    // to tell that playback left for it.
    Controls() {
        engine.setUi(replayTemplates());
        CookieForLeague::setCurrentLeagueData(career);
        engine.defineScene(KickSceneEntry::kKickScene, [](Engine& e) {
            ReplayManager::buildScene(e)->addComponent<ReplayUI>();
        });
        engine.defineScene("LeagueScene", [](Engine& e) { e.createObject("leagueScene"); });
    }
    // Both are static: without this the next test would see this career, and a test stopped early
    // on camera 1 would hand that camera on.
    ~Controls() {
        CookieForLeague::setCurrentLeagueData(nullptr);
        ReplayUI::_currentCamIndex = 0;
    }

    // One step after starting the playback the controls must exist, because the result is
    // dereferenced at once. The default of 120 frames leaves room on both sides of the frame 60
    // that the scrubbing test asks for.
    ReplayUI& open(int frames = 120) {
        playBack(sampleReplay(frames));
        engine.step();
        return *engine.findObjectOfType<ReplayUI>();
    }
    GameObject* at(const std::string& path) { return engine.find("ReplayUI/" + path); }
    // Sends the event through the backend to the element's item, so the screen's own wiring is
    // tested along with its handler. The path is relative to ReplayUI and must exist.
    void raise(const std::string& path, std::string_view event, const UiValue& arg = {}) {
        MemoryUiBackend::raise(at(path)->getComponent<UiElement>()->item(), event, arg);
    }
    // Leaves the drag open on purpose: callers check the held state first and raise dragEnded
    // themselves.
    void dragTo(float frame) {
        raise("bar/controlSlider", "dragStarted");
        raise("bar/controlSlider", "valueChanged", double(frame));
    }
    // One camera with the look is enough, whichever is current. Each ReplayCam's object must carry
    // a ScreenScanLine, since its flag is read directly.
    bool scanLineOn() {
        for (ReplayCam* cam : engine.findObjectsOfType<ReplayCam>(true))
            if (cam->gameObject().getComponent<ScreenScanLine>()->enabled()) return true;
        return false;
    }
    // Gives an empty string when no toast is up, so a comparison with an expected text fails
    // instead of crashing.
    std::string hint() {
        GameObject* t = engine.find("GameHint/Panel/Text");
        return t ? t->getComponent<UiText>()->text() : std::string();
    }
};

TEST(ReplayUI, TheButtonsFollowWhereTheReplayCameFrom) {
    // The first three fields set the case up and the rest are expectations. uploadOn and likeOn
    // count only where the button is shown; in the other rows their false is just a filler.
    struct Case {
        GameMode mode;
        bool gallery, marked;
        bool save, upload, uploadOn, like, likeOn;
    };
    const Case cases[] = {
        {GameMode::LEAGUE, false, false, true, false, false, false, false},  // an attempt
        {GameMode::REPLAY, false, false, false, true, true, false, false},   // a file
        {GameMode::REPLAY, false, true, false, true, false, false, false},   // uploaded before
        {GameMode::REPLAY, true, false, false, false, false, true, true},    // from the gallery
        {GameMode::REPLAY, true, true, false, false, false, true, false},    // liked before
    };
    for (const Case& c : cases) {
        Controls s;
        CookieForReplay::reset();
        GameSession::mode = c.mode;
        ReplayManager::replayName = "R_1_1_0_1_2_0.rp0";
        // The source and the marks are set before open(), so the controls find them when they are
        // built.
        if (c.gallery) ReplayAllControler::createForCloud(sampleReplay(60), "cloud7");
        // Both marks are made whatever the source. The marked file row therefore also proves that
        // a like mark does not bring up the like button, and the marked gallery row that an upload
        // mark does not bring up the upload button.
        if (c.marked) CookieForReplay::addUploadReplay("R_1_1_0_1_2_0.rp0");
        if (c.marked) CookieForReplay::addLikedReplay("cloud7");
        ReplayUI& ui = s.open();
        auto shown = [](UiButton* b) { return b->gameObject().activeSelf(); };
        EXPECT_EQ(shown(ui.saveBtn), c.save);
        EXPECT_EQ(shown(ui.uploadBtn), c.upload);
        EXPECT_EQ(shown(ui.likeBtn), c.like);
        if (c.upload) {
            EXPECT_EQ(ui.uploadBtn->interactable(), c.uploadOn);
        }
        if (c.like) {
            EXPECT_EQ(ui.likeBtn->interactable(), c.likeOn);
        }
        ReplayManager::replayName.reset();
        CookieForReplay::reset();
        GameSession::mode = GameMode::CHALLANGE;
    }
}

TEST(ReplayUI, ScrubbingShowsThatFramesPosesWithTheScanLineLook) {
    Controls s;
    ReplayUI& ui = s.open();
    ReplayManager& player = *ReplayManager::instance;
    ASSERT_FALSE(player.paused);
    // The fraction is dropped, not rounded: 60.7 shows frame 60, not 61.
    s.dragTo(60.7f);
    EXPECT_TRUE(player.paused);
    EXPECT_TRUE(player.isDraging);
    EXPECT_EQ(player.currentFrame(), 60);
    const FrameData& shown = ReplayManager::data->frames[60];
    EXPECT_EQ(player.ballForReplay()->transform().position(), shown.ball->pos);
    expectShows(*player.keeperForReplay(), *shown.keeper);
    expectShows(*player.friendsForReplay()[1].get(), shown.friends[1]);
    EXPECT_TRUE(s.scanLineOn());
    s.engine.step();
    EXPECT_NE(s.engine.find("ScreenScanLine"), nullptr) << "the layer is up";
    // 0.2 s passes the 0.15 s limit with no new move, so the look ends although the drag is still
    // open.
    s.engine.runFor(0.2f);
    EXPECT_FALSE(s.scanLineOn()) << "0.15 s after the last move";
    EXPECT_EQ(player.currentFrame(), 60) << "held still while the bar is held";
    s.raise("bar/controlSlider", "dragEnded");
    EXPECT_FALSE(player.paused) << "playing again: the pause button was not used";
    EXPECT_FALSE(player.isDraging);
    s.engine.runFrames(10);
    // The cast makes the slider's value comparable with the whole frame number.
    EXPECT_EQ(static_cast<int>(ui.showSlider->value()), player.currentFrame());

    // Same drag, but now paused by the button beforehand: dragEnded has to return to the state
    // before the drag, not simply resume. Frame 20 also makes this a scrub backwards.
    ui.onClickPause();
    EXPECT_TRUE(player.paused);
    s.dragTo(20.0f);
    s.raise("bar/controlSlider", "dragEnded");
    EXPECT_TRUE(player.paused) << "the button's pause holds across a drag";
    EXPECT_EQ(player.currentFrame(), 20);
}

TEST(ReplayUI, APausedCameraStandsStillAndATapSwitchesCamerasAfterAQuarterSecond) {
    Controls s;
    ReplayUI& ui = s.open();
    ASSERT_EQ(ui.camList.size(), 3u);
    EXPECT_EQ(ui._currentCam, ui.camList[0].get());
    // Comes right after opening, so it must be ignored and the index stays 0. The 0.3 s run below
    // then passes the quarter second.
    s.tapAt({360.0f, 900.0f});  // within the first quarter second
    EXPECT_EQ(ReplayUI::_currentCamIndex, 0);
    s.engine.runFor(0.3f);
    ReplayManager::instance->paused = true;
    // One step with the pause set comes before the position is taken, so the comparison starts
    // from a paused frame.
    s.engine.step();
    const glm::vec3 still = ui._currentCam->transform().position();
    s.engine.runFrames(20);
    EXPECT_EQ(ui._currentCam->transform().position(), still) << "paused: the view stays";
    // From camera 0 three taps give 1, 2 and then 0 again, wrapping at the size of the list. The
    // playback is still paused, so switching must work in that state too.
    for (int expected : {1, 2, 0}) {
        s.tapAt({360.0f, 900.0f});
        EXPECT_EQ(ReplayUI::_currentCamIndex, expected);
        // Counting the enabled cameras shows that the previous one was switched off, which
        // checking the new one alone would miss.
        int live = 0;
        for (const auto& cam : ui.camList) live += cam->enabled() ? 1 : 0;
        EXPECT_EQ(live, 1);
        EXPECT_TRUE(ui.camList[static_cast<size_t>(expected)]->enabled());
    }
}

TEST(ReplayUI, SavingWritesOnceAndAFullSlotOffersMoreSlots) {
    Controls s;
    ReplayUI& ui = s.open();
    ui.onSave();
    // Checked before any step: the button goes off within the call itself, so a second click
    // cannot start another save while the first is running.
    EXPECT_FALSE(ui.saveBtn->interactable());
    s.engine.runFrames(10);
    EXPECT_TRUE(ReplayManager::data->saved);
    EXPECT_FALSE(ui.saveBtn->interactable()) << "stays off once saved";
    EXPECT_EQ(s.hint(), LM::getText("saveSucess"));
    EXPECT_EQ(CookieForReplay::getReplayList(s.career->saveSlotID).size(), 1u);

    // One replay is already in the list, so a limit of 1 leaves no room.
    s.career->maxReplays = 1;  // now full
    // Called directly because the button is still off after the first save. The offer must pause
    // the playback and add nothing to the list.
    ui.onSave();
    s.engine.step();
    EXPECT_TRUE(ReplayManager::instance->paused);
    EXPECT_NE(s.engine.find("AddReplaySlotsView"), nullptr);
    EXPECT_EQ(CookieForReplay::getReplayList(s.career->saveSlotID).size(), 1u);
}

TEST(ReplayUI, ASaveThatFailsGivesTheButtonBack) {
    Controls s;
    ReplayUI& ui = s.open(ReplaySaver::kMinFrames - 5);  // too short to keep
    LogCapture log;
    ui.onSave();
    s.engine.runFrames(10);
    // Unlike after a finished save, the button works again, and the data is not marked as saved.
    EXPECT_TRUE(ui.saveBtn->interactable());
    EXPECT_FALSE(ReplayManager::data->saved);
    EXPECT_EQ(s.hint(), LM::getText("saveFail"));
}

// Without a window there is no picture: the share view opens empty and says so, and nothing
// claims a saved picture; the controls and the replay's pause come back as after a real shot.
TEST(ReplayUI, AScreenshotWithoutAWindowIsNeverReportedSaved) {
    Controls s;
    ReplayUI& ui = s.open();
    LogCapture log;
    s.raise("bar/btns/shotBtn", "clicked");
    // After one frame the shot is still under way, with the viewfinder up and the controls hidden.
    // Three more frames bring the share view and undo both.
    s.engine.runFrames(1);
    EXPECT_NE(s.engine.find("ScreenShotFrame"), nullptr) << "the viewfinder is up";
    EXPECT_FALSE(ui.canvas()->activeSelf()) << "the controls step aside";
    s.engine.runFrames(3);
    auto* view = s.engine.findObjectOfType<ShareScreenShotView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->written());
    EXPECT_TRUE(ui.canvas()->activeSelf());
    EXPECT_EQ(s.engine.find("ScreenShotFrame"), nullptr);
    EXPECT_TRUE(ReplayManager::instance->paused);
    EXPECT_FALSE(std::filesystem::exists(s.folder.dataDir / SharedImage::kFileName));

    // With no picture to save, the answer must be a toast; an Alert here would be the confirmation
    // of a saved file.
    view->saveToLocal();
    s.engine.runFrames(2);
    EXPECT_EQ(Alert::instance(), nullptr) << "no saved-picture confirmation";
    EXPECT_EQ(s.hint(), LM::getText("shareFailed"));
    EXPECT_TRUE(log.hasError("no picture"));
    EXPECT_EQ(ui.shotScreenCor, -1) << "another shot may be taken";
}

TEST(ReplayUI, UploadingNeedsLevelFiveAndTheGalleryIsNotThereYet) {
    Controls s;
    GameSession::mode = GameMode::REPLAY;
    ReplayUI& ui = s.open();
    // Set after the controls were opened, so the level has to be read at the click. Level 4 is one
    // short, and the refusal must not pause the playback.
    s.career->exp = ExpUtil::getExp(4);
    ui.onUpload();
    s.engine.step();
    EXPECT_EQ(s.hint(), LM::getText("needLevelToUpCloud"));
    EXPECT_FALSE(ReplayManager::instance->paused);
    // Gives the first toast time to go, so that hint() reads the second answer and not the old
    // one.
    s.engine.runFor(2.0f);
    s.career->exp = ExpUtil::getExp(5);
    ui.onUpload();
    s.engine.step();
    EXPECT_EQ(s.hint(), LM::getText("cloudNotAvailable")) << "never a pretended upload";
    EXPECT_TRUE(ui.uploadBtn->interactable());
    GameSession::mode = GameMode::CHALLANGE;
}

TEST(ReplayUI, CloseGoesOnToTheAttemptsResultOrBackToTheCareer) {
    {
        Controls s;
        s.open();
        s.raise("closeBtn", "clicked");
        s.engine.runFrames(5);
        EXPECT_FALSE(GameSession::isReplay);
        ASSERT_NE(ReplayManager::instance, nullptr);
        EXPECT_FALSE(ReplayManager::instance->replaying()) << "the result step ran: live again";
        // The league scene must not have been built: an attempt's playback goes on in the kick
        // scene.
        EXPECT_FALSE(s.engine.find("leagueScene"));
    }
    {
        Controls s;
        GameSession::mode = GameMode::REPLAY;
        s.open();
        // Escape has to lead the same way out as the close button. The loading overlay is up after
        // one step, the league scene within five more.
        s.input().keyDown(Key::Escape);
        s.engine.step();
        EXPECT_NE(s.engine.find("StageLoading"), nullptr);
        s.engine.runFrames(5);
        EXPECT_TRUE(s.engine.find("leagueScene"));
        GameSession::mode = GameMode::CHALLANGE;
    }
}

TEST(ReplayUI, APlaybackWithNothingRecordedLeavesAtOnce) {
    Controls s;
    GameSession::mode = GameMode::LEAGUE;
    LogCapture log;
    // Started without open(), which would supply a sample recording and then expect the controls
    // to be there.
    s.playBack(nullptr);  // a highlight whose attempt was not recorded
    s.engine.runFrames(5);
    EXPECT_FALSE(GameSession::isReplay);
    GameSession::mode = GameMode::CHALLANGE;
}

}  // namespace
}  // namespace brv::test
