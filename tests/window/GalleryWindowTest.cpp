// The online gallery in the game's own window, by touch, over the gallery on this machine: from
// the hub to the replay list, on to the gallery, its pages and tabs, a shared replay played in
// the kick scene and liked, back to the gallery and closed to the list; then a file of the list
// played and shared through the upload form, after which the gallery shows it first. The
// gallery, the form and the no-internet gate are also shot in the five languages at 9:16, and
// at 3:4 and 9:21.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "CareerWindowFixture.hpp"
#include "TypeText.hpp"
#include "career/player/ExpUtil.hpp"
#include "economy/clock/ServerClock.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "replay/ReplayFolder.hpp"
#include "replay/ReplayScene.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/replay/ReplayAllControler.hpp"
#include "ui/replay/ReplayCloudRender.hpp"
#include "ui/replay/ReplayCloudSession.hpp"
#include "ui/replay/ReplayCloudView.hpp"
#include "ui/replay/ReplayRender.hpp"
#include "ui/replay/ReplayUI.hpp"
#include "ui/replay/UploadReplayView.hpp"

namespace brv {
namespace {

constexpr const char* kGallery = "ReplayCloudView/Panel";
constexpr int kSettle = 90;
constexpr const char* kSettingsFile = "brv-gallery-window-settings.json";

struct SyncedClock final : ServerClock {
    bool ready = true;
    bool isReady() const override { return ready; }
    double nowServerSeconds() const override { return 1.8e9; }
};

const char* const kOwners[] = {"Lola Arranz",  "Wen Jiahui",    "Tomás Ferreira",
                               "Giulia Bassi", "Marco Rinaldi", "Inés Salvatierra"};
const char* const kTitles[] = {"Top corner from 30 m",   "任意球直挂死角",
                               "Golazo de falta",        "Que chute!",
                               "Punizione all'incrocio", "Curl over the wall"};

class GalleryWindowTest : public test::CareerWindowFixture {
protected:
    void SetUp() override {
        CareerWindowFixture::SetUp();
        if (IsSkipped()) return;
        replay_ = test::recordAFreeKick();
        ASSERT_GE(replay_->frames.size(), 60u);
        ASSERT_NO_FATAL_FAILURE(openCareer("Noor Halvik"));
        ServerClock::install(&clock_);
        replay_->slot = vo().saveSlotID;
    }
    void TearDown() override {
        ServerClock::uninstall(&clock_);
        AWSManager::install(nullptr);
        ReplayCloudSession::dicForHot.clear();
        ReplayCloudSession::reset();
        GameSession::mode = GameMode::LEAGUE;
        GameSession::isReplay = false;
        // Taps on the replay controls reach the picture too and turn the camera on; the next
        // replay of the run would open with that camera.
        ReplayUI::_currentCamIndex = 0;
        CareerWindowFixture::TearDown();
    }
    static LeagueStatusVO& vo() { return test::HubCareer::career(); }

    void openGameWindow(QSize size, int lang) {
        if (!host) {  // the first window of the test starts with no marks of an earlier run
            std::filesystem::remove(std::filesystem::temp_directory_path() / kSettingsFile);
            CookieForReplay::reset();
        }
        openWindow(size, kSettingsFile, lang, true);
        GameSetup::installGallery(*engine);
    }
    // The file of the list and a dozen shared replays in the gallery on this machine.
    void fill(int shared) {
        const std::string file = ReplaySimpleData::nameOf(
            ReplaySimpleData::REPLAY_VER, 3600, 61, vo().myTeam, vo().myTeam, vo().saveSlotID);
        stored_ = CookieForReplay::pack(CookieForReplay::SerializeObject({file, replay_}));
        std::filesystem::create_directories(CookieForReplay::folderPath());
        std::ofstream(CookieForReplay::folderPath() / file, std::ios::binary) << stored_;
        int done = 0;
        for (int i = 0; i < shared; ++i) {
            AWSManager::instance().PostObject(
                "device-" + std::to_string(i), kTitles[i % 6], kOwners[i % 6], "", stored_,
                [&done](bool ok) { done += ok; }, 1.79e9 + 86400.0 * i);
        }
        for (int i = 0; i < 200 && done < shared; ++i) driver->frames(1);
        ASSERT_EQ(done, shared);
        CookieForReplay::removeUploadReplay(file);  // shared by "others", not from this device
    }
    bool settle(const std::string& path, int frames = kSettle) {
        if (!driver->waitFor(path, 10.0f)) return false;
        driver->frames(frames);
        return true;
    }
    void tap(const std::string& path) { ASSERT_TRUE(driver->tap(path, Pointer::Touch)) << path; }
    void look(const std::string& name) {
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << name;
        EXPECT_TRUE(driver->screenshot(name));
    }
    std::vector<ReplayCloudRender*> rows() const {
        std::vector<ReplayCloudRender*> out;
        for (ReplayCloudRender* r : engine->findObjectsOfType<ReplayCloudRender>())
            if (r->gameObject().activeInHierarchy()) out.push_back(r);
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->renderOrder < b->renderOrder; });
        return out;
    }
    // Steps until the condition holds, for at most that many game seconds of frames.
    template <class Condition>
    bool until(Condition done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            driver->frames(1);
        }
        return done();
    }
    bool galleryReady() {
        return until(
            [this] {
                ReplayCloudView* v = ReplayCloudView::instance();
                return v && !v->loadingShown() && !rows().empty();
            },
            10.0f);
    }
    void type(const std::string& fieldPath, const std::string& text) {
        test::typeText(*engine, *host, *driver, fieldPath, text);
    }
    bool inScene(const char* scene) {
        return until([this, scene] { return engine->activeScene() == scene; }, 20.0f);
    }

    SyncedClock clock_;
    std::shared_ptr<ReplayData> replay_;
    std::string stored_;
};

TEST_F(GalleryWindowTest, FromTheListToTheGalleryAReplayPlayedAndOneShared) {
    openGameWindow(QSize(540, 960), 1);
    ASSERT_NO_FATAL_FAILURE(fill(12));
    engine->loadScene("LeagueScene");
    ASSERT_TRUE(settle("LeagueMainView/Panel/btns/replayBtn"));
    tap("LeagueMainView/Panel/btns/replayBtn");
    ASSERT_TRUE(settle("ReplayView/Panel/btns/cloudBtn"));
    tap("ReplayView/Panel/btns/cloudBtn");

    ASSERT_TRUE(galleryReady());
    driver->frames(kSettle);
    EXPECT_EQ(rows().size(), 10u);
    EXPECT_EQ(rows().front()->item()->owner, kOwners[11 % 6]) << "newest first";
    look("gallery_newest");
    tap(std::string(kGallery) + "/pager/nextBtn");
    ASSERT_TRUE(until([this] { return rows().size() == 2; }, 10.0f));
    driver->frames(40);
    look("gallery_newest_page2");
    tap(std::string(kGallery) + "/pager/prevBtn");
    driver->frames(20);
    tap(std::string(kGallery) + "/tabs/hotReplayBtn");
    ASSERT_TRUE(galleryReady());
    driver->frames(40);
    look("gallery_best");
    tap(std::string(kGallery) + "/tabs/newReplayBtn");
    ASSERT_TRUE(galleryReady());
    driver->frames(40);

    // A shared replay plays in the kick scene, is liked, and the gallery comes back.
    const std::string played = rows()[1]->item()->url;
    ASSERT_TRUE(driver->tap(rows()[1]->gameObject(), Pointer::Touch));
    ASSERT_TRUE(inScene(KickSceneEntry::kKickScene));
    ASSERT_TRUE(settle("ReplayUI/bar/btns/likeBtn", 60));
    ASSERT_NE(ReplayAllControler::instance(), nullptr);
    EXPECT_EQ(ReplayAllControler::instance()->cloudReplayName, played);
    EXPECT_FALSE(ReplayCloudView::instance()->gameObject().activeSelf());
    look("gallery_playing");
    tap("ReplayUI/bar/btns/likeBtn");
    driver->frames(5);
    EXPECT_TRUE(CookieForReplay::isReplayLiked(played));
    tap("ReplayUI/closeBtn");
    ASSERT_TRUE(inScene("LeagueScene"));
    ASSERT_TRUE(galleryReady());
    driver->frames(kSettle);
    EXPECT_TRUE(ReplayCloudView::instance()->gameObject().activeSelf());
    EXPECT_EQ(engine->findObjectOfType<LeagueMainView>(), nullptr) << "the gallery, not the hub";
    look("gallery_back");

    // Closed to the list; its file played and shared.
    tap(std::string(kGallery) + "/closeBtn");
    ASSERT_TRUE(settle("ReplayView/Panel/btns/cloudBtn"));
    EXPECT_EQ(ReplayCloudView::instance(), nullptr);
    auto local = engine->findObjectsOfType<ReplayRender>();
    ASSERT_EQ(local.size(), 1u);
    ASSERT_TRUE(driver->tap(local[0]->gameObject(), Pointer::Touch));
    ASSERT_TRUE(inScene(KickSceneEntry::kKickScene));
    ASSERT_TRUE(settle("ReplayUI/bar/btns/uploadBtn", 60));
    vo().exp = ExpUtil::getExp(ReplayUI::kUploadLevel);  // sharing needs the level
    tap("ReplayUI/bar/btns/uploadBtn");
    ASSERT_TRUE(settle("UploadReplayView/Panel/uploadBtn", 30));
    type("UploadReplayView/Panel/nameTxt", "Noor");
    type("UploadReplayView/Panel/descTxt", "My first free kick");
    look("gallery_upload_form");
    tap("UploadReplayView/Panel/uploadBtn");
    ASSERT_TRUE(settle("Alert/Panel/btns/okBtn", 40));
    EXPECT_EQ(engine->findObjectOfType<UploadReplayView>(), nullptr);
    look("gallery_uploaded");
    tap("Alert/Panel/btns/okBtn");
    driver->frames(10);
    EXPECT_FALSE(
        engine->find("ReplayUI/bar/btns/uploadBtn")->getComponent<UiButton>()->interactable())
        << "shared once";
    tap("ReplayUI/closeBtn");
    ASSERT_TRUE(inScene("LeagueScene"));
    ASSERT_TRUE(settle("ReplayView/Panel/btns/cloudBtn"));
    tap("ReplayView/Panel/btns/cloudBtn");
    ASSERT_TRUE(galleryReady());
    EXPECT_EQ(rows().front()->item()->title, "My first free kick");
    EXPECT_EQ(rows().front()->item()->owner, "Noor");
}

// The gallery, the form and the gate in every language on the phone shape, and in English at
// the widest and the tallest shapes.
TEST_F(GalleryWindowTest, TheScreensInEveryLanguageAndShape) {
    const struct {
        const char* name;
        QSize size;
        std::vector<int> langs;
    } shapes[] = {{"9x16", QSize(540, 960), {1, 2, 3, 4, 5}},
                  {"3x4", QSize(480, 640), {1}},
                  {"9x21", QSize(300, 700), {5}}};
    bool filled = false;
    for (const auto& shape : shapes) {
        openGameWindow(shape.size, 1);
        if (!filled) {
            ASSERT_NO_FATAL_FAILURE(fill(12));
        }
        filled = true;
        engine->loadScene("LeagueScene");
        ASSERT_TRUE(settle("LeagueMainView/Panel", 30));
        engine->destroy(&LeagueMainView::instance()->gameObject());
        for (int lang : shape.langs) {
            LM::CURRENT_LANG(lang);
            const std::string tag = std::string(shape.name) + "_" + std::to_string(lang);
            ASSERT_NE(ReplayCloudView::create(), nullptr);
            ASSERT_TRUE(galleryReady());
            driver->frames(kSettle);
            look("gallery_" + tag);
            engine->destroy(&ReplayCloudView::instance()->gameObject());
            driver->frames(2);

            ReplayManager::replayName = "R_1_1_1_1_1_0.rp0";
            ASSERT_NE(UploadReplayView::create(nullptr), nullptr);
            ASSERT_TRUE(settle("UploadReplayView/Panel/uploadBtn", 30));
            type("UploadReplayView/Panel/descTxt", kTitles[lang % 6]);
            ReplayManager::rawData = stored_;
            clock_.ready = false;
            // The button waits for a name; the form's own check marks the missing one.
            engine->findObjectOfType<UploadReplayView>()->upload();
            driver->frames(10);
            look("gallery_form_" + tag);
            type("UploadReplayView/Panel/nameTxt", kOwners[lang % 6]);
            tap("UploadReplayView/Panel/uploadBtn");  // no clock: the gate
            ASSERT_TRUE(settle("ConnectInternetView/Panel/btns/Button", 60));
            look("gallery_gate_" + tag);
            driver->back();
            driver->frames(40);
            EXPECT_EQ(engine->findObjectOfType<ConnectInternetView>(), nullptr);
            clock_.ready = true;
            engine->destroy(&engine->findObjectOfType<UploadReplayView>()->gameObject());
            driver->frames(2);
        }
        EnergyControler::destroy();
        driver.reset();
        engine->quit();
        host.reset();
        AWSManager::install(nullptr);
    }
}

}  // namespace
}  // namespace brv
