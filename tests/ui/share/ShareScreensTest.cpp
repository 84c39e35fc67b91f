// Sharing in the real toolkit (offscreen): the screenshot view writes its picture and shows it
// from the file, save and share confirm only a written file, a new shot replaces the file, and
// closing frees the picture; the review prompt asks once after a late challenge level; the
// storage notice lets the caller go on at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <filesystem>

#include "../OffscreenToolkit.hpp"
#include "../ScreenLookup.hpp"
#include "base/file/AtomicFile.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/Cookie.hpp"
#include "data/text/LM.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/ShareSheet.hpp"
#include "kick/session/GameSession.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "ui/share/ReviewPop.hpp"
#include "ui/share/ShareScreenShotView.hpp"
#include "ui/share/StoragePermission.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBtns = "ShareScreenShotView/Panel/btns/";

// A picture of two halves: green above, red below.
RgbImage twoHalves(int w, int h, uint8_t shade = 255) {
    // Pixels are appended row by row as red, green, blue, so the size is w * h * 3: 90 by 160
    // gives 43200 bytes. Only the lower half's red follows shade. With an odd height the extra row
    // is red: of 5 rows, 2 are green.
    RgbImage img{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool top = y < h / 2;
            img.pixels.insert(img.pixels.end(), {static_cast<uint8_t>(top ? 40 : shade),
                                                 static_cast<uint8_t>(top ? 200 : 60), 70});
        }
    return img;
}

// Bases are built in the order listed, so OffscreenToolkit is set up before QtWindowTest and torn
// down after it.
class ShareScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    ShareScreensTest() {
        fs::create_directories(dir);
        auto platform = std::make_unique<FixedPlatformServices>(dir);
        // The pointer is taken before the move, because the engine owns the platform from then on.
        device = platform.get();
        engine.setPlatform(std::move(platform));
        LM::CURRENT_LANG(1);
    }
    ~ShareScreensTest() override { fs::remove_all(dir); }

    // Passing nullopt stands for a capture that failed. The check is an EXPECT because gtest's
    // ASSERT macros need a function that returns void.
    ShareScreenShotView* openShot(std::optional<RgbImage> image) {
        ShareScreenShotView* view = ShareScreenShotView::create(std::move(image));
        EXPECT_NE(view, nullptr);
        driver->frames(70);  // the flash and every button's entry are over
        return view;
    }
    // A part that does not exist counts as not shown, and so does an active one under a hidden
    // parent.
    static bool shown(const ShareScreenShotView& view, std::string_view path) {
        const GameObject* part = UiPath::find(view.gameObject(), path);
        return part && part->activeInHierarchy();
    }
    // The whole visible text must equal the entry; a label that merely contains it does not count.
    bool hintSays(const std::string& key) const {
        const auto texts = driver->visibleTexts();
        return std::find(texts.begin(), texts.end(), LM::getText(key)) != texts.end();
    }
    void closeAlert() {
        // A failure here ends only this helper; the calling test runs on.
        ASSERT_TRUE(driver->tap("Alert/Panel/btns/okBtn"));
        driver->frames(30);
    }
    void shootAtEachSize(const std::string& prefix) {
        // After the default size come 3:4 (720 by 960) and roughly 9:21 (411 by 960). The width
        // ends the picture's name, and the window is put back afterwards so that later taps meet
        // the usual layout.
        for (QSize size : {QSize(kWidth, kHeight), QSize(720, 960), QSize(411, 960)}) {
            host->window().view().resize(size);
            driver->frames(3);
            EXPECT_TRUE(driver->screenshot(prefix + std::to_string(size.width())));
        }
        host->window().view().resize(QSize(kWidth, kHeight));
        driver->frames(2);
    }

    // The process id and the test's name keep parallel runs and neighbouring tests out of each
    // other's files. As a member initializer it is ready before the constructor body creates the
    // folder.
    fs::path dir =
        fs::temp_directory_path() / ("brv-share-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Not owned; valid only while the engine keeps this platform.
    FixedPlatformServices* device = nullptr;
};

TEST_F(ShareScreensTest, AShotIsWrittenShownSavedAndSharedFromItsFile) {
    ShareScreenShotView* view = openShot(twoHalves(90, 160));
    ASSERT_TRUE(view->written());
    EXPECT_EQ(view->filePath, dir / "sharedImg.png");
    // Read back from disk, so the checks cover the file and not the view's copy. Of 160 rows the
    // first 80 are green, so y = 10 samples the upper half and y = 150 the lower.
    const QImage file(QString::fromStdString(view->filePath.string()));
    ASSERT_EQ(file.size(), QSize(90, 160));
    EXPECT_EQ(file.pixelColor(10, 10), QColor(40, 200, 70));
    EXPECT_EQ(file.pixelColor(10, 150), QColor(255, 60, 70));
    EXPECT_FALSE(shown(*view, "Panel/mask")) << "the flash is over";
    EXPECT_TRUE(shown(*view, "Panel/shot"));
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    shootAtEachSize("share_shot_");

    ASSERT_TRUE(driver->tap(std::string(kBtns) + "save/saveBtn"));
    driver->frames(30);
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_EQ(textAt(engine, "Alert/Panel/Text"),
              LM::getText("saveImage", view->filePath.string()));
    closeAlert();

    ASSERT_TRUE(driver->tap(std::string(kBtns) + "share/shareBtn"));
    driver->frames(30);
    const fs::path kept = dir / ShareFolder::kFolderName / "sharedImg-1.png";
    // Sharing must leave a byte-for-byte copy under a numbered name, and the notice must mention
    // that copy's path.
    EXPECT_EQ(readFile(kept), readFile(view->filePath));
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_NE(textAt(engine, "Alert/Panel/Text").find(kept.string()), std::string::npos);
    closeAlert();

    // Taken before the tap, since the plain pointer must not be used once the view is closed; the
    // handle turns false instead.
    Handle<ShareScreenShotView> handle(view);
    ASSERT_TRUE(driver->tap(std::string(kBtns) + "close/closeBtn"));
    driver->frames(2);
    EXPECT_FALSE(handle) << "closed, with its picture";
    EXPECT_TRUE(fs::exists(dir / "sharedImg.png")) << "the file stays for the next share";
}

TEST_F(ShareScreensTest, TheNextShotReplacesTheFile) {
    ShareScreenShotView* first = openShot(twoHalves(60, 80, 255));
    first->Close();
    driver->frames(2);
    // The two pictures differ only in the lower half's red. At y = 70, below the split at 40, the
    // old file would read 255 and the new one reads 120.
    ShareScreenShotView* second = openShot(twoHalves(60, 80, 120));
    ASSERT_TRUE(second->written());
    const QImage file(QString::fromStdString(second->filePath.string()));
    EXPECT_EQ(file.pixelColor(5, 70), QColor(120, 60, 70));
}

// A failed capture or a data folder that cannot be written never reads as saved or shared.
TEST_F(ShareScreensTest, NoPictureOrNoWritableFolderIsNeverConfirmed) {
    // A regular file stands where the second case needs a folder, so creating file/data fails
    // whatever rights the user has.
    writeFileAtomic(dir / "file", "x");
    const struct {
        const char* what;
        bool picture;
        fs::path dataDir;
    } cases[] = {
        {"no picture", false, dir},
        {"data folder under a file", true, dir / "file" / "data"},
    };
    for (const auto& c : cases) {
        // Cleared first, because the platform it points to is about to be replaced.
        device = nullptr;
        engine.setPlatform(std::make_unique<FixedPlatformServices>(c.dataDir));
        // Has to start before the view opens, since a failure there is what gets logged.
        LogCapture log;
        ShareScreenShotView* view =
            openShot(c.picture ? std::optional(twoHalves(40, 40)) : std::nullopt);
        EXPECT_FALSE(view->written()) << c.what;
        EXPECT_FALSE(log.errors.empty()) << c.what;
        EXPECT_FALSE(shown(*view, "Panel/shot")) << c.what;
        for (const char* button : {"save/saveBtn", "share/shareBtn"}) {
            ASSERT_TRUE(driver->tap(std::string(kBtns) + button)) << c.what;
            driver->frames(5);
            EXPECT_EQ(Alert::instance(), nullptr) << c.what << " " << button;
            EXPECT_TRUE(hintSays("shareFailed")) << c.what << " " << button;
        }
        EXPECT_FALSE(fs::exists(dir / ShareFolder::kFolderName)) << c.what;
        view->Close();
        // Otherwise a toast left from this case could satisfy hintSays in the next one.
        driver->frames(120);  // the toasts are gone
    }
}

TEST_F(ShareScreensTest, TheReviewPromptAsksOnceAfterALateChallengeLevel) {
    const struct {
        GameMode mode;
        int level;
        bool asks;
    } cases[] = {
        {GameMode::CHALLANGE, 35, false}, {GameMode::ACADEMY, 50, false},
        {GameMode::LEAGUE, 50, false},    {GameMode::CHALLANGE, 36, true},
        {GameMode::CHALLANGE, 40, false},  // asked before
    };
    for (const auto& c : cases) {
        GameSession::mode = c.mode;
        GameSession::setLevel(c.level);
        GameObject* screen = engine.createObject("screen");
        screen->addComponent<ReviewPop>();
        driver->frames(30);
        ASSERT_EQ(Alert::instance() != nullptr, c.asks) << c.level;
        if (c.asks) {
            EXPECT_EQ(textAt(engine, "Alert/Panel/Text"), LM::getText("review5Stars"));
            // The mark is already set while the prompt is still open, so it does not depend on the
            // answer. Only the OK tap opens the store page.
            EXPECT_TRUE(Cookie::isReviewd());
            closeAlert();
            EXPECT_EQ(device->lastOpenedUrl(), GameConfig::GOOGLE_PLAY_URL);
        }
        engine.destroy(screen);
    }
    GameSession::mode = GameMode::CHALLANGE;
}

TEST_F(ShareScreensTest, TheStorageNoticeLetsTheCallerGoOnFirst) {
    int calls = 0;
    bool granted = false;
    // The callback runs inside create(), so the count is 1 before a frame is drawn. Tapping OK
    // later only closes the notice, and the final count must still be 1.
    StoragePermission* notice = StoragePermission::create([&](bool ok) {
        ++calls;
        granted = ok;
    });
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(calls, 1) << "before any frame";
    EXPECT_TRUE(granted);
    driver->frames(30);
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_EQ(textAt(engine, "Alert2/Panel/Panel/Text"), LM::getText("askForStoragePermission"));
    EXPECT_TRUE(driver->screenshot("storage_notice"));
    ASSERT_TRUE(driver->tap("Alert2/Panel/btns/okBtn"));
    driver->frames(30);
    EXPECT_EQ(Alert::instance(), nullptr);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace brv::test
