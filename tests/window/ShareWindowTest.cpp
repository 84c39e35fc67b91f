// Sharing in the game's window, by touch: the replay's screenshot button takes the drawn pitch
// with the viewfinder and without the controls, opens the share view over it and writes the
// picture; the season's end shares its result as a card picture. Each at 9:16, 3:4 and 9:21;
// screenshots share_replay_<aspect>.png, and the card as shared, share_card_<aspect>.png.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <filesystem>
#include <set>

#include "KickWindow.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/services/ShareSheet.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "platform/driver/UiDriver.hpp"
#include "replay/ReplayFolder.hpp"
#include "replay/ReplayManager.hpp"
#include "support/HubCareer.hpp"
#include "support/SampleCareer.hpp"
#include "ui/league/LeagueOrCupEndView.hpp"
#include "ui/replay/ReplayUI.hpp"
#include "ui/share/ShareScreenShotView.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {
namespace {

namespace fs = std::filesystem;

// The name becomes the suffix of the saved picture names. The three shapes share a height of 960,
// so the widths follow from the aspect: 960 * 9 / 21 is 411.4, cut to 411.
const struct Shape {
    const char* name;
    QSize size;
} kShapes[] = {{"9x16", QSize(540, 960)}, {"3x4", QSize(720, 960)}, {"9x21", QSize(411, 960)}};

struct ShareWindow : KickWindow {
    explicit ShareWindow(QSize size) : KickWindow(size) {}
    // Built after the KickWindow base, whose host it needs, and destroyed before it.
    UiDriver driver{host, BRV_SCREENSHOT_DIR};

    // Asks done() before each step, so a condition that already holds costs no frame, and once
    // more after the loop, so one that comes true on the last allowed frame still counts. As
    // done() may run twice for the same frame, it should only look and not change anything.
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) driver.frames(1);
        return done();
    }
    // What sharing left in the pictures folder, as a desktop keeps it.
    fs::path kept() const {
        return engine.platform().dataDir() / ShareFolder::kFolderName / "sharedImg-1.png";
    }
};

// Distinct colours in a coarse sample: a drawn scene has many, a blank window one or two.
size_t coloursIn(const QImage& image) {
    std::set<QRgb> seen;
    // Every eighth pixel both ways is enough to tell a scene from a blank: a 540 x 960 image gives
    // 68 * 120 = 8160 samples.
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8) seen.insert(image.pixel(x, y));
    return seen.size();
}

TEST(ShareWindow, TheReplayScreenshotIsTakenByTouchAndShared) {
    // An unset DISPLAY counts as empty too, so without a display the test is skipped and does not
    // fail.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const std::shared_ptr<ReplayData> replay = test::sampleReplay(90);
    for (const Shape& shape : kShapes) {
        ShareWindow w(shape.size);
        test::ReplayFolder folder{w.engine};
        CookieForLeague::setCurrentLeagueData(test::sampleCareer());
        // The scene must be defined before loadScene asks for it by name. ReplayUI is added to the
        // object buildScene returns, and the test looks that component up after the load.
        w.engine.defineScene(KickSceneEntry::kKickScene, [](Engine& e) {
            ReplayManager::buildScene(e)->addComponent<ReplayUI>();
        });
        // Mode, replay flag and replay data are statics, so they are set before the scene loads.
        // The first two outlive this window and are put back at the end of the pass.
        GameSession::mode = GameMode::LEAGUE;
        GameSession::isReplay = true;
        ReplayManager::data = replay;
        w.engine.loadScene(KickSceneEntry::kKickScene);
        w.driver.frames(40);
        ReplayUI* ui = w.engine.findObjectOfType<ReplayUI>();
        ASSERT_NE(ui, nullptr);

        ASSERT_TRUE(w.driver.tap("ReplayUI/bar/btns/shotBtn", Pointer::Touch));
        // The share view appears some frames after the tap, so it is waited for and not expected
        // at once.
        ASSERT_TRUE(w.framesUntil(
            [&] { return w.engine.findObjectOfType<ShareScreenShotView>() != nullptr; }, 30));
        w.driver.frames(70);
        ShareScreenShotView* view = w.engine.findObjectOfType<ShareScreenShotView>();
        // The picture has to be written before filePath is read below, hence an ASSERT.
        ASSERT_TRUE(view->written()) << shape.name;
        EXPECT_TRUE(ui->canvas()->activeSelf()) << "the controls are back";
        EXPECT_EQ(w.engine.find("ScreenShotFrame"), nullptr) << "the viewfinder is gone";
        EXPECT_TRUE(w.driver.screenshot(std::string("share_replay_") + shape.name));

        // The whole window as drawn: the pitch under the viewfinder's green corner marks.
        const QImage shot(QString::fromStdString(view->filePath.string()));
        // A null QImage is how Qt reports a file that is missing or can't be decoded.
        ASSERT_FALSE(shot.isNull()) << shape.name;
        const QImage window = w.host.window().view().grabWindow();
        EXPECT_EQ(shot.size(), window.size()) << shape.name;
        EXPECT_GT(coloursIn(shot), 40u) << shape.name;
        // The corner mark is given in layout points and the picture in pixels. At a scale of 1.5,
        // for example, point (30, 80) is pixel (45, 120). Low red with high green tells the mark
        // from a white or grey pixel.
        const float scale = w.host.window().layoutScale();
        const QColor corner = shot.pixelColor(int(30 * scale), int(80 * scale));
        EXPECT_LT(corner.red(), 90) << shape.name;
        EXPECT_GT(corner.green(), 180) << shape.name;

        ASSERT_TRUE(w.driver.tap("ShareScreenShotView/Panel/btns/share/shareBtn"));
        w.driver.frames(30);
        ASSERT_NE(Alert::instance(), nullptr) << "the desktop says where the picture went";
        EXPECT_TRUE(fs::exists(w.kept())) << shape.name;
        ASSERT_TRUE(w.driver.tap("Alert/Panel/btns/okBtn"));
        w.driver.frames(30);

        // The next pass and later tests in the same process see these statics, so the career,
        // replay flag and mode are reset here.
        CookieForLeague::setCurrentLeagueData(nullptr);
        GameSession::isReplay = false;
        GameSession::mode = GameMode::CHALLANGE;
    }
}

TEST(ShareWindow, TheSeasonEndSharesACardPictureByTouch) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    for (const Shape& shape : kShapes) {
        ShareWindow w(shape.size);
        // Made on this window's engine, and checked to have started, before career() is used
        // below.
        test::HubCareer careerFile(w.engine);
        ASSERT_TRUE(careerFile.started());
        LM::CURRENT_LANG(1);
        // A load of this scene during the test makes one bare object and no career screens over
        // the view under test.
        w.engine.defineScene("LeagueScene", [](Engine& e) { e.createObject("leagueScene"); });
        LeagueStatusVO& career = test::HubCareer::career();
        EncounterVO evo;
        evo.team1 = career.myTeam;
        evo.leagueIndex = career.myLeagueIndex;
        // The encounter goes into the session before create(), which takes no arguments. It names
        // only the player's own team and league; its other fields keep their defaults.
        LeagueSession::instance().setEvo(evo);
        LeagueOrCupEndView* view = LeagueOrCupEndView::create();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(w.driver.waitForFullScale("LeagueOrCupEndView/Panel"));

        ASSERT_TRUE(w.driver.tap("LeagueOrCupEndView/Panel/btns/shareBtn", Pointer::Touch));
        // The view reports when its sharing is over; the file is read only after that and 20 more
        // frames.
        ASSERT_TRUE(w.framesUntil([&] { return !view->sharing(); }, 30));
        w.driver.frames(20);
        const QImage card(QString::fromStdString(w.kept().string()));
        ASSERT_FALSE(card.isNull()) << shape.name;
        // The card must stand upright and be no wider than the window as grabbed, whatever the
        // shape.
        EXPECT_GT(card.height(), card.width()) << shape.name;
        EXPECT_LE(card.width(), w.host.window().view().grabWindow().width()) << shape.name;
        // This keeps the card file itself, while the driver's screenshot below shows the window
        // with the alert over it.
        EXPECT_TRUE(
            card.save(QString::fromUtf8(BRV_SCREENSHOT_DIR "/share_card_") + shape.name + ".png"));
        ASSERT_NE(Alert::instance(), nullptr) << shape.name;
        EXPECT_TRUE(w.driver.screenshot(std::string("share_card_told_") + shape.name));
        ASSERT_TRUE(w.driver.tap("Alert/Panel/btns/okBtn"));
        w.driver.frames(30);
    }
}

}  // namespace
}  // namespace brv
