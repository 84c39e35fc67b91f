// The kit chooser on the real window: the kits a match offers, dressing either side by touch,
// the refusal of two equal kits, and the custom team's own kit written on confirmation.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QThread>

#include "career/league/WorldSimulator.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/Light.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/kit/CustomTeamView.hpp"
#include "ui/kit/KitRender.hpp"
#include "ui/kit/KitStage.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "window/GameWindowFixture.hpp"

namespace brv {
namespace {

// Stepped after a screen opens or closes, so that taps and pictures meet it settled and lookups
// for a closed screen find it gone.
constexpr int kZoomFrames = 70;

// Opens the chooser and reads back what it shows, by object lookup for the kit pictures and by
// window pixels for the 3D figures.
class KitChooserTest : public test::ScreenFixture {
protected:
    // Hooks onClose before any frame is stepped, so closes counts every closing of a chooser
    // opened here. A chooser opened from the custom team screen does not pass through this method
    // and is not counted.
    ChooseKitView* open(ChooseKitViewType type) {
        ChooseKitView* view = ChooseKitView::create(type);
        view->onClose = [this] { ++closes; };
        driver->waitFor("ChooseKitView/Panel");
        driver->frames(kZoomFrames);
        return view;
    }
    // Searches the kit cells alive at the moment, so a chooser must be open; an id it does not
    // offer gives null.
    KitRender* kit(int id) {
        for (KitRender* r : engine->findObjectsOfType<KitRender>())
            if (r->kitId() == id) return r;
        return nullptr;
    }
    // The side is part of the object path and must be spelled as the object is named, "friend" or
    // "enemey". The answer is the image source, such as "kits/3".
    std::string kitShown(const char* side) {
        return engine->find(std::string("ChooseKitView/Panel/players/") + side + "/kit")
            ->getComponent<UiImage>()
            ->source();
    }
    // What one side's frame shows: pixels of a colour, and the mean brightness (0..255).
    struct Look {
        int red = 0, yellow = 0;
        double brightness = 0.0;
    };
    // Turns the frame's layout rectangle into window coordinates, then into pixels of the grabbed
    // picture, and samples every second pixel both ways. The counts are thus about a quarter of
    // the pixels covered, and they change with the window's size.
    Look look(const char* side) {
        auto* frame = engine->find(std::string("ChooseKitView/Panel/players/") + side)
                          ->getComponent<UiElement>();
        // Input points are y up; the window's are y down.
        glm::vec2 centre = frame->screenCentre(), half = frame->size() / 2.0f;
        float height = host->window().layoutSize().y;
        // Flipping y swaps the edges: with a layout height of 960, a centre at y 700 and a half
        // height of 100, the top is 960 - 700 - 100 = 160 and the bottom 360.
        QPointF a = host->window().toWindow({centre.x - half.x, height - centre.y - half.y});
        QPointF b = host->window().toWindow({centre.x + half.x, height - centre.y + half.y});
        QRectF r(a, b);
        QImage image = host->window().view().grabWindow();
        // The grabbed picture can hold more pixels than the view has units on a dense display; at
        // a ratio of 2 each coordinate is doubled.
        double scale = image.width() / double(host->window().view().width());
        Look out;
        int n = 0;
        for (int y = int(r.top() * scale); y < int(r.bottom() * scale); y += 2)
            for (int x = int(r.left() * scale); x < int(r.right() * scale); x += 2) {
                QColor c = image.pixelColor(x, y);
                // By hue, so that a figure in the dark still counts.
                int r = c.red(), g = c.green(), b = c.blue();
                // Differences between channels matter, not their level: a dim (80, 20, 20) is red
                // because 80 > 70. In this loop r is the red channel and hides the rectangle of
                // that name.
                out.red += r > g + 50 && r > b + 50;
                // A dim (90, 80, 30) counts as yellow. Red needs a lead of more than 50 over green
                // and yellow a gap below 50, so no pixel counts as both.
                out.yellow += r > b + 40 && g > b + 30 && std::abs(r - g) < 50;
                // The weights add up to 1, which keeps the mean within 0..255.
                out.brightness += 0.3 * c.red() + 0.59 * c.green() + 0.11 * c.blue();
                ++n;
            }
        // A rectangle without samples gives brightness 0 instead of a division by zero.
        out.brightness /= std::max(1, n);
        return out;
    }
    int closes = 0;
};

// The figures are 3D and show only in a real window: they are read back by their pixels.
TEST_F(KitChooserTest, TheTwoFiguresWearTheirKitsAndTheSideBeingDressedStandsInTheLight) {
    // Set before the chooser opens, because it starts out showing the session's kits.
    LeagueClothesSession::myKit = 1;      // red
    LeagueClothesSession::enemeyKit = 5;  // yellow
    ChooseKitView* view = open(ChooseKitViewType::NEXT_MATCH_LEAGUE);
    driver->frames(20);
    ASSERT_NE(view->stage(), nullptr);
    Look mine = look("friend"), theirs = look("enemey");
    EXPECT_TRUE(driver->screenshot("kit_chooser_figures_first"));
    EXPECT_GT(mine.red, 500) << "own figure in red";
    EXPECT_GT(theirs.yellow, 500) << "opponent in yellow";
    // Red must stay under a tenth of yellow: 600 yellow samples allow at most 59 red ones. This
    // catches kits swapped between the sides, which the totals alone could miss in a mixed
    // picture.
    EXPECT_LT(theirs.red * 10, theirs.yellow);
    // Both looks come from the same state of the screen, so the margin of 8 compares the lighting;
    // the kits' own colours add to the difference, which is why the test repeats it the other way
    // round below.
    EXPECT_GT(mine.brightness, theirs.brightness + 8) << "the own side is being dressed";
    EXPECT_FLOAT_EQ(view->stage()->light(KitStage::Side::Friend)->intensity(), KitStage::kLit);

    // Touching a side's frame makes it the one being dressed, and the next kit touched goes to it.
    // Kit 1 is already worn by the own side; choosing it twice is allowed until the choice is
    // confirmed.
    ASSERT_TRUE(driver->tap("ChooseKitView/Panel/players/enemey", Pointer::Touch));
    ASSERT_TRUE(driver->tap(kit(1)->gameObject(), Pointer::Touch));
    driver->frames(6);
    mine = look("friend");
    theirs = look("enemey");
    EXPECT_GT(theirs.red, 500) << "the opponent now wears the red kit";
    EXPECT_LT(theirs.yellow * 10, theirs.red);
    EXPECT_GT(theirs.brightness, mine.brightness + 8) << "the light follows the side";
    EXPECT_TRUE(driver->screenshot("kit_chooser_figures"));
    // The camera follows the frames on a wide and a tall screen.
    for (QSize size : {QSize(720, 960), QSize(411, 960)}) {  // 3:4 and 9:21
        host->window().view().resize(size);
        // The window manager answers in its own time; the layout follows in the next frame.
        for (int f = 0; f < 120 && host->window().view().contentItem()->width() != size.width();
             ++f)
            driver->frames(1);
        // The wait above ends after 120 frames even if the size never arrives; these frames let
        // the camera settle on the new layout.
        driver->frames(6);
        EXPECT_GT(look("enemey").red, 300) << size.width();
        EXPECT_TRUE(driver->screenshot("kit_chooser_figures_" + std::to_string(size.width())));
    }
    host->window().view().resize(QSize(540, 960));
    driver->frames(4);

    driver->back();
    driver->frames(kZoomFrames);
    EXPECT_EQ(engine->find("kitStage"), nullptr) << "the figures leave with the screen";
}

// Equal kits may be picked and are shown on both sides; the refusal comes at the OK button, as an
// alert over a chooser that stays open.
TEST_F(KitChooserTest, TwoSidesInOneKitAreRefusedAndTheBackKeyLeavesOnce) {
    LeagueClothesSession::myKit = 3;
    LeagueClothesSession::enemeyKit = 7;
    ChooseKitView* view = open(ChooseKitViewType::NEXT_MATCH_LEAGUE);
    EXPECT_EQ(engine->findObjectsOfType<KitRender>().size(), 32u);
    EXPECT_EQ(kitShown("friend"), "kits/3");
    EXPECT_EQ(kitShown("enemey"), "kits/7");
    EXPECT_TRUE(driver->screenshot("kit_chooser"));

    ASSERT_TRUE(driver->tap("ChooseKitView/Panel/players/enemey", Pointer::Touch));
    EXPECT_FALSE(view->choosingFriend());
    ASSERT_NE(kit(3), nullptr);
    ASSERT_TRUE(driver->tap(kit(3)->gameObject(), Pointer::Touch));
    // For a league match the touch itself writes the session, before any confirmation, unlike the
    // custom team's kit.
    EXPECT_EQ(LeagueClothesSession::enemeyKit, 3);
    EXPECT_EQ(LeagueClothesSession::myKit, 3);
    EXPECT_EQ(kitShown("enemey"), "kits/3");

    ASSERT_TRUE(driver->tap("ChooseKitView/Panel/btnBg/okBtn", Pointer::Touch));
    driver->frames(kZoomFrames);
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_NE(engine->find("ChooseKitView"), nullptr);
    EXPECT_TRUE(driver->screenshot("kit_chooser_same_kit"));
    // The alert is answered first, so that the back key pressed next is meant for the chooser.
    Alert::instance()->onOk();
    driver->frames(kZoomFrames);

    // Two presses with no wait for the closing between them: the second must not report another
    // close, so closes stays at 1.
    driver->back();
    driver->back();
    driver->frames(kZoomFrames);
    EXPECT_EQ(engine->find("ChooseKitView"), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(LeagueClothesSession::enemeyKit, 3) << "leaving keeps the kits as last chosen";
}

TEST_F(KitChooserTest, NationalTeamsWearTheTwentyNationalKits) {
    open(ChooseKitViewType::NEXT_MATCH_CUP);
    auto rows = engine->findObjectsOfType<KitRender>();
    ASSERT_EQ(rows.size(), 20u);
    // The ids 101 to 120 make exactly the twenty expected cells.
    for (KitRender* r : rows) EXPECT_TRUE(r->kitId() >= 101 && r->kitId() <= 120);
}

TEST_F(KitChooserTest, TheCustomTeamsKitIsWrittenOnlyOnConfirmation) {
    // Creates the career that currentLeagueData hands out next, so it has to come first.
    ASSERT_TRUE(WorldSimulator::initLeague(0, 1, 10000, "Tester"));
    auto career = CookieForLeague::currentLeagueData();
    ASSERT_NE(career, nullptr);
    // A known start value different from the 12 chosen below, so that a write made too early would
    // show.
    career->customTeamVO->kit = 0;

    ChooseKitView* view = open(ChooseKitViewType::CUSTOME_LEAGUE);
    GameObject* enemy = nullptr;
    // The argument true takes in inactive children, which is needed here because the opponent's
    // frame is expected to be switched off.
    for (UiElement* e : view->gameObject().getComponentsInChildren<UiElement>(true))
        if (e->gameObject().name() == "enemey") enemy = &e->gameObject();
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->activeSelf());
    // Called directly, since a switched-off frame offers nothing to touch; the own side must
    // remain the one being dressed.
    view->onEnemy();
    EXPECT_TRUE(view->choosingFriend());
    ASSERT_TRUE(driver->tap(kit(12)->gameObject(), Pointer::Touch));
    // The picture follows the touch at once while the career still holds 0.
    EXPECT_EQ(kitShown("friend"), "kits/12");
    EXPECT_EQ(career->customTeamVO->kit, 0) << "not before confirmation";
    EXPECT_TRUE(driver->screenshot("kit_chooser_custom"));
    ASSERT_TRUE(driver->tap("ChooseKitView/Panel/btnBg/okBtn", Pointer::Touch));
    EXPECT_EQ(career->customTeamVO->kit, 12);
    driver->frames(kZoomFrames);
    EXPECT_EQ(closes, 1);
}

// Follows the typed text out to the kit chooser and back, then through one refused and one
// accepted confirmation.
TEST_F(KitChooserTest, CustomTeamKeepsTypedNamesThroughTheKitChooserAndStoresThemLiterally) {
    ASSERT_TRUE(WorldSimulator::initLeague(0, 1, 10000, "Tester"));
    auto career = CookieForLeague::currentLeagueData();
    ASSERT_NE(CustomTeamView::create(), nullptr);
    ASSERT_TRUE(driver->waitFor("CustomTeamView/Panel/btns/okBtn"));
    driver->frames(kZoomFrames);
    // Looks the field up anew on each use, so that it reads the screen as it stands after the
    // return from the chooser, not through a pointer taken before.
    auto input = [this](const char* path) {
        return engine->find(std::string("CustomTeamView/") + path)->getComponent<UiInputField>();
    };
    EXPECT_EQ(input("Panel/myNameTxt")->text(), "Tester");
    // Colour markup, characters outside ASCII, a # and thirty letters x: text that would come out
    // changed if it were parsed as markup or a placeholder rather than kept as typed.
    const std::string club = "<color=#FF0000FF>红星</color> #0 United " + std::string(30, 'x');
    input("Panel/teamNameTxt")->setText(club);
    // Left empty on purpose: it must come back empty from the chooser, and it makes the first
    // confirmation fail.
    input("Panel/f1")->setText("");

    ASSERT_TRUE(driver->tap("CustomTeamView/Panel/kitBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("ChooseKitView/Panel"));
    driver->frames(kZoomFrames);
    ASSERT_TRUE(driver->tap(kit(9)->gameObject(), Pointer::Touch));
    ASSERT_TRUE(driver->tap("ChooseKitView/Panel/btnBg/okBtn", Pointer::Touch));
    ASSERT_TRUE(driver->waitFor("CustomTeamView/Panel/btns/okBtn"));
    driver->frames(kZoomFrames);
    // The screen comes back on real time once the chooser has gone, which a loaded machine
    // can leave behind the manual frames.
    QElapsedTimer back;
    back.start();
    // tapBlocker answers with an empty string when nothing covers the button. The sleep lets real
    // time pass between the manual frames, and the wait gives up after 3 seconds.
    while (!driver->tapBlocker("CustomTeamView/Panel/btns/okBtn").empty() &&
           back.elapsed() < 3000) {
        QThread::msleep(16);
        driver->frames(1);
    }
    // The chooser's own confirmation has already stored the kit, while the names still wait for
    // this screen's OK button.
    EXPECT_EQ(career->customTeamVO->kit, 9);
    EXPECT_EQ(
        engine->find("CustomTeamView/Panel/kitBtn/kitIcon")->getComponent<UiImage>()->source(),
        "kits/9");
    // The field may shorten the long name, so what it holds is compared as a prefix: if it kept 40
    // bytes, they must be the first 40 of club.
    const std::string kept = input("Panel/teamNameTxt")->text();
    EXPECT_EQ(kept, club.substr(0, kept.size())) << "the typed name survives the kit chooser";
    EXPECT_EQ(input("Panel/f1")->text(), "");

    // An empty forward refuses the names.
    EXPECT_EQ(driver->tapBlocker("CustomTeamView/Panel/btns/okBtn"), "");
    ASSERT_TRUE(driver->tap("CustomTeamView/Panel/btns/okBtn", Pointer::Touch));
    // The team name was filled in, yet one empty forward keeps it from being stored as well.
    EXPECT_EQ(career->customTeamVO->name, "");
    EXPECT_TRUE(driver->screenshot("custom_team_empty_field"));
    input("Panel/f1")->setText("Zé #1");
    driver->frames(30);
    ASSERT_TRUE(driver->tap("CustomTeamView/Panel/btns/okBtn", Pointer::Touch));
    // Compared with what the field kept, not with the full text typed, which may be longer.
    EXPECT_EQ(career->customTeamVO->name, kept);
    EXPECT_EQ(career->customTeamVO->attackPlayers.at(0), "Zé #1");
    EXPECT_EQ(career->customTeamVO->kit, 9);
    // Confirming also ties the custom team to the team the user plays in this career.
    EXPECT_EQ(career->customTeamVO->teamID, career->myTeam);
    driver->frames(kZoomFrames);
    EXPECT_EQ(engine->find("CustomTeamView"), nullptr);
}

}  // namespace
}  // namespace brv
