// The game's own window under a real X display, built as main() builds it and driven through the
// UI driver as a player would: the first start's language screen in every language, choosing
// by touch, dialogs by mouse, touch and the back key, the toast, the loading overlay, a list
// scrolled by a finger, the pager flipped by the mouse, and a 3D object drawn behind the screens.
// Screenshots land in build/screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "WindowApp.hpp"
#include "app/GameSetup.hpp"
#include "career/league/WorldSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"
#include "platform/app/QtPlatformServices.hpp"
#include "platform/driver/UiDriver.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/LeagueSceneInit.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/LangRender.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/list/ARender.hpp"
#include "ui/widgets/list/DataProviderUtil.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/list/ViewFlipper.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"
#include "window/GameWindowFixture.hpp"

namespace brv {
namespace {

// Both waits count frames given to driver->frames(). If one is cut too short, a tap or screenshot
// lands on a screen that is still moving.
constexpr int kZoomFrames = 70;    // a screen's zoom-in, with a little to spare
constexpr int kTitleFrames = 200;  // the title screen's logo and staggered button slide-in

// A row of the test table: rank, a club and its points, the player's club lit.
struct TableRender : ARender {
    // Derives the whole row from one zero-based index. Index 3 gives order 3, rank "4", "Sporting
    // Lusitano", 60 - 3 * 2 = 54 points and the highlight. Club names repeat after five rows, and
    // the last of the test's 20 rows still has 22 points.
    void refreshView() override {
        ARender::refreshView();
        static const char* clubs[] = {"Porto Alegre FC", "Real Cantabria", "Atlético Oriente",
                                      "Sporting Lusitano", "Vila Nova SC"};
        // The data is read as an int without a check, so the list's provider has to hold ints.
        int i = *dataAs<int>();
        UiElement& e = *gameObject().getComponent<UiElement>();
        e.set("order", i);
        e.set("rank", std::to_string(i + 1));
        e.set("title", std::string(clubs[i % 5]));
        e.set("value", std::to_string(60 - i * 2));
        e.set("highlighted", i == 3);
    }
};

// A pager card whose zero-based data is shown counted from one: 0 becomes "Page 1".
struct PageRender : ARender {
    void refreshView() override {
        ARender::refreshView();
        if (auto* title = gameObject().find("title")->getComponent<UiText>())
            title->setText("Page " + std::to_string(*dataAs<int>() + 1));
    }
};

class GameWindowTest : public test::GameWindowFixture {
protected:
    // The base SetUp() calls this while it builds the asset search path, so the ui/test templates
    // used below resolve by name just like the game's own.
    std::vector<QString> extraAssetDirs() const override {
        return {QString::fromUtf8(BRV_SOURCE_DIR "/tests/window/templates")};
    }
    void SetUp() override {
        test::GameWindowFixture::SetUp();
        // GTEST_SKIP in the base leaves only the base's SetUp(). Without this return the code
        // would go on to use an engine that was not created.
        if (IsSkipped()) return;
        engine->loadScene(GameSetup::kFirstScene);
        driver->frames(2);
    }

    // Does nothing but run a frame when the language screen is not open, so a test can call it
    // without knowing which screen is up.
    void closeLanguageScreen() {
        if (GameObject* view = engine->find("ChooseLangView")) engine->destroy(view);
        driver->frames(1);
    }
    // Finds the row by its language id rather than its place in the list. It gives null when no
    // open row has that id, and the taps below dereference the result, so the language screen has
    // to be up first.
    LangRender* row(int langId) {
        for (LangRender* r : engine->findObjectsOfType<LangRender>())
            if (r->langId() == langId) return r;
        return nullptr;
    }
    // Takes shares of the grabbed image instead of pixels, so the same point is read whatever size
    // the grab has. In a 540 by 960 image, 0.5 and 0.53 give pixel 270, 508, counted from the top
    // left. A share has to stay below 1, as 1 is already one pixel past the edge.
    QColor pixelAt(float xShare, float yShare) {
        QImage image = host->window().view().grabWindow();
        return image.pixelColor(int(image.width() * xShare), int(image.height() * yShare));
    }
};

TEST_F(GameWindowTest, FirstStartShowsTheLanguagesAndAChoiceByTouchOpensTheTitle) {
    ASSERT_TRUE(driver->waitFor("ChooseLangView/Panel"));
    // Ordered by language id, which starts at 1: id 2 reads codes[1], "cn". Offering a language
    // beyond id 5 needs another entry here.
    const char* codes[] = {"en", "cn", "es", "pt", "it"};
    for (int id = LM::kFirstOffered; id <= LM::kLastOffered; ++id) {
        closeLanguageScreen();
        // The language is set before the screen is created, so each pass shows a screen opened in
        // that language, with its own row marked as selected.
        LM::CURRENT_LANG(id);
        ASSERT_NE(ChooseLangView::create([] { StartPageView::create(); }), nullptr);
        driver->frames(kZoomFrames);
        ASSERT_NE(row(id), nullptr);
        EXPECT_TRUE(row(id)->gameObject().find("selectedImg")->activeSelf());
        EXPECT_TRUE(driver->screenshot(std::string("lang_") + codes[id - 1]));
    }
    // The loop ends on the last offered language, so touching row 2 is a real change. The callback
    // passed to the latest create() is what opens the title afterwards.
    ASSERT_TRUE(driver->tap(row(2)->gameObject(), Pointer::Touch));
    EXPECT_EQ(LM::CURRENT_LANG(), 2);
    // The choice has to reach the stored settings as well as the running game.
    EXPECT_EQ(engine->settings().getInt(LM::kLangIdSetting), 2);
    ASSERT_TRUE(driver->waitFor("StartPageView/Panel/btns/newBtn"));
    driver->frames(kTitleFrames);
    EXPECT_EQ(engine->find("ChooseLangView"), nullptr);
    EXPECT_EQ(engine->find("StartPageView/Panel/btns/newBtn/Text")->getComponent<UiText>()->text(),
              "新生涯");
    EXPECT_TRUE(driver->screenshot("start_cn"));
}

TEST_F(GameWindowTest, DialogsTheToastAndTheLoadingOverlay) {
    ASSERT_TRUE(driver->waitFor("ChooseLangView/Panel"));
    LM::CURRENT_LANG(3);
    int oks = 0, cancels = 0;
    // Both callbacks are shared by the three dialogs that follow, so the totals at the end show
    // which way each one was answered.
    auto ok = [&] { ++oks; };
    auto cancel = [&] { ++cancels; };
    Alert::create("¿Firmar con <color=#2ED573FF>Porto Alegre FC</color> por dos temporadas?", ok,
                  cancel, true);
    // The panel grows into place, so the tap waits until it has its full size.
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    EXPECT_TRUE(driver->screenshot("alert"));
    EXPECT_TRUE(driver->tap("Alert/Panel/btns/okBtn"));
    Alert::create("¿Salir de la carrera?", ok, cancel, true);
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    EXPECT_TRUE(driver->tap("Alert/Panel/btns/cancelBtn", Pointer::Touch));
    Alert::create("Sin energía", ok, cancel, false);
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    EXPECT_TRUE(driver->screenshot("alert_ok_only"));
    // This dialog has no cancel button, yet the back key still answers it through the cancel
    // callback. With the earlier touch on cancelBtn that makes two cancels against one ok.
    driver->back();
    driver->frames(1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(engine->find("Alert"), nullptr);

    GameHint::create("No tienes suficiente energía", {1.0f, 0.77f, 0.19f, 1.0f});
    driver->frames(30);
    EXPECT_TRUE(driver->screenshot("hint"));
    StageLoading::create("");
    driver->frames(10);
    EXPECT_TRUE(driver->screenshot("loading"));
}

TEST_F(GameWindowTest, AListScrollsByTouchAndThePagerFlipsByMouse) {
    closeLanguageScreen();
    GameObject* root = UiElement::instantiate("ui/test/Lists");
    ASSERT_NE(root, nullptr);
    auto* table = root->find("Panel/table/content")->addComponent<SimpleVList>();
    table->renderTemplate = RenderTemplate::of<TableRender>("ui/test/TableRow");
    // Twenty rows, so that the content is taller than its frame and there is something to scroll.
    std::vector<int> rows(20);
    for (int i = 0; i < 20; ++i) rows[i] = i;
    table->setDataProvider(DataProviderUtil::getDataProvier(rows));
    GameObject* pager = root->find("pager");
    auto* pages = pager->find("content")->addComponent<SimpleVList>();
    pages->renderTemplate = RenderTemplate::of<PageRender>("ui/test/PagerCard");
    pages->setDataProvider(DataProviderUtil::getDataProvier(std::vector<int>{0, 1, 2}));
    auto* flipper = pager->addComponent<ViewFlipper>();
    // Gives the new lists and the pager a few frames before their positions are read for the
    // drags.
    driver->frames(5);

    auto& scroll = *root->find("Panel/table")->getComponent<UiScrollView>();
    glm::vec2 at = scroll.element().screenCentre();
    // Window points count y upwards, so adding 320 moves the finger up and brings later rows into
    // view. The check asks for only 100, which leaves room for the part of the drag that does not
    // scroll.
    EXPECT_TRUE(driver->drag(at, at + glm::vec2(0, 320), 12, Pointer::Touch));
    driver->frames(40);
    EXPECT_GT(std::get<double>(scroll.element().get("contentY")), 100.0);
    EXPECT_TRUE(driver->screenshot("list_scrolled"));

    glm::vec2 mid = pager->getComponent<UiElement>()->screenCentre();
    // Dragging left by 120 is much less than a page. The pager has to finish the flip by itself
    // during the 90 frames and come to rest on index 1, the second page, at contentX 720.
    EXPECT_TRUE(driver->drag(mid, mid - glm::vec2(120, 0), 8));
    driver->frames(90);
    EXPECT_EQ(flipper->currentRenderDex(), 1);
    EXPECT_NEAR(std::get<double>(pager->getComponent<UiElement>()->get("contentX")), 720.0, 2.0);
    EXPECT_TRUE(driver->screenshot("pager"));
}

TEST_F(GameWindowTest, A3DObjectIsDrawnBehindTheScreens) {
    closeLanguageScreen();
    ASSERT_NE(StartPageView::create(), nullptr);
    GameObject* camera = engine->createObject("camera");
    // The camera is not rotated, so it has to look along positive z to see the cube at the origin
    // from here.
    camera->transform().setPosition({0, 0, -10});
    auto* cam = camera->addComponent<Camera>();
    cam->setClearFlags(CameraClear::DepthOnly);  // the stadium backdrop stays behind
    GameObject* cube = engine->createObject("cube");
    cube->transform().setPosition({0, -0.35f, 0});  // in the title's free band, above the buttons
    auto* mesh = cube->addComponent<MeshRenderer>();
    Material red;
    red.color = {1, 0, 0, 1};
    // Without lighting the cube keeps its plain red, which the colour limits below depend on.
    red.unlit = true;
    mesh->setMaterial(red);
    driver->frames(kZoomFrames);
    EXPECT_TRUE(driver->screenshot("scene3d"));
    // Slightly below the middle of the window, because the cube was placed a little below the
    // camera's axis.
    QColor centre = pixelAt(0.5f, 0.53f);
    EXPECT_GT(centre.red(), 200) << centre.name().toStdString();
    EXPECT_LT(centre.green(), 60) << centre.name().toStdString();
    // Same height but near the left edge, beyond the cube. A low red here shows that the cube does
    // not fill the view and that the camera did not paint over the backdrop.
    QColor beside = pixelAt(0.1f, 0.53f);
    EXPECT_LT(beside.red(), 80) << beside.name().toStdString();  // the backdrop's night blue
}

TEST_F(GameWindowTest, TheTitleScreenOpensTheSlotsAndContinuesASavedCareer) {
    // The career is stored in slot 0 before the title opens, as the title's continue button shows
    // the saved player, season and week.
    const TeamsConfigProxy::TeamPtr& club = TeamsConfigProxy::instance().getTeamList().front();
    ASSERT_TRUE(WorldSimulator::initLeague(0, club->id, club->nationID, "Rafael Duarte"));
    CookieForLeague::clearCurrentLeagueData();  // as after a restart: stored, not loaded

    ASSERT_TRUE(driver->waitFor("ChooseLangView/Panel"));
    driver->frames(kZoomFrames);
    ASSERT_TRUE(driver->tap(row(1)->gameObject(), Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("StartPageView/Panel/btns/continueBtn"));
    driver->frames(kTitleFrames);
    GameObject* info = engine->find("StartPageView/Panel/btns/continueBtn/Panel/infoTxt");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->activeInHierarchy());
    EXPECT_EQ(info->getComponent<UiText>()->text(), "Rafael Duarte  Season 1 · Week 1");
    EXPECT_TRUE(driver->screenshot("start_page"));

    ASSERT_TRUE(driver->tap("StartPageView/Panel/btns/loadBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("ChooseDataSlotView/Panel/slots/slot0"));
    driver->frames(kZoomFrames);
    EXPECT_EQ(engine->find("StartPageView"), nullptr);
    EXPECT_EQ(engine->find("ChooseDataSlotView/Panel/top/Text")->getComponent<UiText>()->text(),
              "Load a career");
    EXPECT_TRUE(engine->find("ChooseDataSlotView/Panel/slots/slot1/noDataLabel")->activeSelf());
    EXPECT_TRUE(driver->screenshot("slots"));

    // Only slot 0 was filled, so slot 1 tests the empty case. The screen has to stay open for the
    // next tap.
    ASSERT_TRUE(driver->tap("ChooseDataSlotView/Panel/slots/slot1", Pointer::Touch));
    driver->frames(kZoomFrames);
    EXPECT_NE(engine->find("ChooseDataSlotView"), nullptr);  // an empty slot loads nothing
    ASSERT_TRUE(driver->tap("ChooseDataSlotView/Panel/slots/slot0", Pointer::Touch));
    driver->frames(kZoomFrames);
    EXPECT_NE(engine->find("LeagueSceneInit"), nullptr);
    EXPECT_EQ(engine->find("ChooseDataSlotView"), nullptr);
    ASSERT_NE(CookieForLeague::currentLeagueData(), nullptr);
    // The loaded career was cleared at the start, so this name can only have come back through the
    // slot.
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, "Rafael Duarte");
}

TEST_F(GameWindowTest, SavingANewCareerOnAnEmptySlotAsksNothing) {
    closeLanguageScreen();
    const TeamsConfigProxy::TeamPtr& club = TeamsConfigProxy::instance().getTeamList().front();
    // The slot screen takes the new career's club, nation and player from these shared fields, so
    // they are filled before it opens.
    InitLeagueSession::teamID = club->id;
    InitLeagueSession::myNation = club->nationID;
    InitLeagueSession::playerName = "Lucía Ferreira";
    // False opens the screen for saving a new career, with "Choose a slot" as its title instead of
    // "Load a career".
    ASSERT_NE(ChooseDataSlotView::create(false), nullptr);
    driver->frames(kZoomFrames);
    EXPECT_EQ(engine->find("ChooseDataSlotView/Panel/top/Text")->getComponent<UiText>()->text(),
              "Choose a slot");
    ASSERT_TRUE(driver->tap("ChooseDataSlotView/Panel/slots/slot2", Pointer::Touch));
    // No frames are run between the tap and these checks, so the save has to be complete when the
    // tap returns. The name on the slot is also read now, because the screen closes during the
    // frames that follow.
    EXPECT_EQ(engine->find("Alert"), nullptr);  // an empty slot is taken without a question
    ASSERT_TRUE(CookieForLeague::haveDataInSlot(2));
    EXPECT_EQ(CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(2))->myPlayerName,
              "Lucía Ferreira");
    EXPECT_EQ(engine->find("ChooseDataSlotView/Panel/slots/slot2/nameTxt")
                  ->getComponent<UiText>()
                  ->text(),
              "Lucía Ferreira");
    driver->frames(kZoomFrames);
    EXPECT_EQ(engine->find("ChooseDataSlotView"), nullptr);
}

// Calls decide() directly, without opening the scene. It reads the session's mode and the current
// career, both shared state, so each step below changes one of them and asks again.
TEST_F(GameWindowTest, TheCareerSceneStartsWhereTheSessionAndCareerStand) {
    using First = LeagueSceneInit::First;
    CookieForLeague::clearCurrentLeagueData();
    EXPECT_EQ(LeagueSceneInit::decide(), First::NewCareer);
    // No career is loaded here, so the academy and replay modes have to be decided before the
    // career is looked at.
    GameSession::mode = GameMode::ACADEMY;
    EXPECT_EQ(LeagueSceneInit::decide(), First::CoinKick);
    GameSession::mode = GameMode::REPLAY;
    EXPECT_EQ(LeagueSceneInit::decide(), First::Replay);
    // Back to a mode that leaves the decision to the career, which the remaining cases vary.
    GameSession::mode = GameMode::CHALLANGE;
    const TeamsConfigProxy::TeamPtr& club = TeamsConfigProxy::instance().getTeamList().front();
    ASSERT_TRUE(WorldSimulator::initLeague(1, club->id, club->nationID, "Rafael Duarte"));
    First fresh = LeagueSceneInit::decide();
    // Either answer is right for a new career: the hub, or weeks to skip first.
    EXPECT_TRUE(fresh == First::Hub || fresh == First::SkipWeeks);
    // A retired career past its last week still owes the final award, so the contract result comes
    // first. Once finalAwardGot is set, with the rest unchanged, the same career opens on the hub.
    CookieForLeague::currentLeagueData()->retired = true;
    CookieForLeague::currentLeagueData()->round = 10000;  // past every league and cup week
    CookieForLeague::currentLeagueData()->finalAwardGot = false;
    EXPECT_EQ(LeagueSceneInit::decide(), First::ContractResult);
    CookieForLeague::currentLeagueData()->finalAwardGot = true;
    EXPECT_EQ(LeagueSceneInit::decide(), First::Hub);
}

}  // namespace
}  // namespace brv
