// The replay of a recorded free kick in a window with its controls: the three cameras, a scrub
// with its scan-line look, saving, then the replay list, playing the saved file from it and
// deleting it, with the slot offer on the way. Saves replay_ui_*.png at 9:16, and the controls and
// the list at 3:4 and 9:21.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "KickWindow.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "replay/ReplayFolder.hpp"
#include "replay/ReplayScene.hpp"
#include "replay/camera/ReplayCam.hpp"
#include "replay/camera/ScreenScanLine.hpp"
#include "support/SampleCareer.hpp"
#include "ui/league/AddReplaySlotsView.hpp"
#include "ui/replay/ReplayRender.hpp"
#include "ui/replay/ReplayUI.hpp"
#include "ui/replay/ReplayView.hpp"

namespace brv {
namespace {

// Opens a replay in the kick scene with its controls, works them, and moves between that scene and
// a bare career scene where the replay list is shown. ReplayWindow defines both scenes and
// installs a sample career; openReplay hands the recording over through static fields and then
// loads the kick scene. Those statics outlive a window, so the destructor puts them back for the
// next test. The controls belong to a scene and are looked up again after a load, while the list
// stays alive, hidden, during playback.
struct ReplayWindow : KickWindow {
    // Built from the engine of the base class, which is constructed before this member.
    test::ReplayFolder folder{engine};
    std::shared_ptr<LeagueStatusVO> career = test::sampleCareer();

    explicit ReplayWindow(QSize size) : KickWindow(size) {
        CookieForLeague::setCurrentLeagueData(career);
        engine.defineScene(KickSceneEntry::kKickScene, [](Engine& e) {
            ReplayManager::buildScene(e)->addComponent<ReplayUI>();
        });
        engine.defineScene("LeagueScene", [](Engine& e) { e.createObject("leagueScene"); });
    }
    ~ReplayWindow() {
        CookieForLeague::setCurrentLeagueData(nullptr);
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::isReplay = false;
        ReplayUI::_currentCamIndex = 0;
    }
    ReplayUI* controls() { return engine.findObjectOfType<ReplayUI>(); }
    void shot(const std::string& name, int settle = 20) {
        stepAndSave(
            name, [] { return false; }, settle);
    }
    // The data and the replay flag are set before the load, so they are in place when the scene's
    // builder runs.
    void openReplay(std::shared_ptr<ReplayData> replay) {
        ReplayManager::data = std::move(replay);
        GameSession::isReplay = true;
        engine.loadScene(KickSceneEntry::kKickScene);
        frames(10);
    }
};

TEST(ReplayControls, AnAttemptsReplayThroughTheListAndBack) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const std::shared_ptr<ReplayData> replay = test::recordAFreeKick();
    ASSERT_GE(replay->frames.size(), 60u);
    // The same slot that getReplayList(0) is asked for below.
    replay->slot = 0;

    ReplayWindow w(QSize(360, 640));
    GameSession::mode = GameMode::LEAGUE;  // the instant replay of a career attempt
    w.openReplay(replay);
    ReplayUI* ui = w.controls();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->canvas(), nullptr);
    EXPECT_TRUE(ui->saveBtn->gameObject().activeSelf());
    EXPECT_FALSE(ui->uploadBtn->gameObject().activeSelf());
    w.shot("replay_ui_forward", 40);

    for (const char* name : {"replay_ui_back", "replay_ui_top"}) {
        // These are the engine's input coordinates, not window pixels: 700 lies beyond the
        // window's height of 640. Press and release are a frame apart, so the engine steps once
        // with the pointer down.
        w.engine.input().pointerDown(0, {360.0f, 700.0f});  // on the picture
        w.frames(1);
        w.engine.input().pointerUp(0, {360.0f, 700.0f});
        w.shot(name, 40);
    }
    // Two presses took the index from 0 to 2, the last of the three cameras; one more switch wraps
    // round.
    EXPECT_EQ(ReplayUI::_currentCamIndex, 2);
    EXPECT_EQ(w.engine.find("ReplayUI/SwithReplayCamHint"), nullptr) << "gone after a press";
    ui->onSwitchCam();  // back to the forward camera

    // Jumps to the middle of the recording, which has at least 60 frames. The scan line exists
    // while the drag lasts, so its picture is taken before onEndDrag.
    ui->onDrag(static_cast<float>(replay->frames.size() / 2));
    w.frames(2);
    EXPECT_NE(w.engine.find("ScreenScanLine"), nullptr);
    w.stepAndSave(
        "replay_ui_scrub", [] { return false; }, 1);
    ui->onEndDrag();
    w.frames(2);
    EXPECT_EQ(w.engine.find("ScreenScanLine"), nullptr);

    ui->onSave();
    w.frames(10);
    EXPECT_TRUE(replay->saved);
    const auto saved = CookieForReplay::getReplayList(0);
    ASSERT_EQ(saved.size(), 1u);
    w.shot("replay_ui_saved", 10);

    // The list in the career scene, and the saved file played from it.
    GameSession::isReplay = false;
    w.engine.loadScene("LeagueScene");
    w.frames(2);
    // The career scene here is a single empty object, so the test opens the list itself.
    ReplayView* view = ReplayView::create(false);
    ASSERT_NE(view, nullptr);
    w.shot("replay_ui_list", 60);
    view->addMoreSlots();
    w.shot("replay_ui_slots", 40);
    AddReplaySlotsView* slots = w.engine.findObjectOfType<AddReplaySlotsView>();
    ASSERT_NE(slots, nullptr);
    // The slot offer is closed again before a row of the list is played.
    slots->close();
    w.frames(2);
    auto rows = w.engine.findObjectsOfType<ReplayRender>();
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->play();
    w.frames(30);
    ASSERT_EQ(w.engine.activeScene(), KickSceneEntry::kKickScene);
    // Playing loaded the kick scene anew, so the earlier pointer belongs to controls that are
    // gone.
    ui = w.controls();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ReplayManager::instance && ReplayManager::instance->replaying());
    // The buttons are the reverse of the instant replay's: a replay from the list is already
    // saved, so it offers the upload instead.
    EXPECT_FALSE(ui->saveBtn->gameObject().activeSelf());
    EXPECT_TRUE(ui->uploadBtn->gameObject().activeSelf());
    EXPECT_FALSE(view->gameObject().activeSelf()) << "the list waits hidden";
    w.shot("replay_ui_from_list", 40);

    ui->onClose();
    w.frames(20);
    EXPECT_EQ(w.engine.activeScene(), "LeagueScene");
    ASSERT_TRUE(view->gameObject().activeSelf());
    // The rows are looked up again rather than kept across two scene changes.
    rows = w.engine.findObjectsOfType<ReplayRender>();
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->confirmDelete();
    w.frames(60);
    EXPECT_TRUE(CookieForReplay::getReplayList(0).empty());
    w.shot("replay_ui_deleted", 20);
}

TEST(ReplayControls, ControlsAndListFitOtherShapes) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const std::shared_ptr<ReplayData> replay = test::sampleReplay(90);
    // 480 by 640 is 3:4, and 300 by 700 is 3:7, the same as 9:21.
    const struct {
        const char* name;
        QSize size;
    } shapes[] = {{"3x4", QSize(480, 640)}, {"9x21", QSize(300, 700)}};
    for (const auto& shape : shapes) {
        ReplayWindow w(shape.size);
        GameSession::mode = GameMode::LEAGUE;
        w.openReplay(replay);
        w.shot(std::string("replay_ui_controls_") + shape.name, 30);
        w.controls()->onClose();
        w.frames(5);
        GameSession::isReplay = false;
        w.engine.loadScene("LeagueScene");
        w.frames(2);
        ASSERT_NE(ReplayView::create(false), nullptr);
        w.shot(std::string("replay_ui_list_") + shape.name, 60);
        // The list outlasts a scene load, as the test above relies on, so it is destroyed by hand
        // before the next shape opens its own.
        w.engine.destroy(&ReplayView::instance()->gameObject());
        w.frames(2);
    }
}

}  // namespace
}  // namespace brv
