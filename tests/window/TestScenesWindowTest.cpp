// The test scenes in the game's window as --scene starts them: each finishes its own work and
// shows what it reports (the cup rounds and their bracket, the pass-layout markers, the paged
// list, the spinning cube, the services panel, the log lines on the test panel).
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "GameWindowFixture.hpp"
#include "app/scenes/TestScenes.hpp"
#include "career/cups/CupSimulator.hpp"
#include "debug/scenes/SceneTestSupport.hpp"
#include "debug/scenes/TestCup.hpp"
#include "debug/scenes/TestFlipPages.hpp"
#include "debug/scenes/TestPlugin.hpp"
#include "debug/scenes/TestPos.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/cup/KnockoutView.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/list/ViewFlipper.hpp"

namespace brv::test {
namespace {

constexpr int kSettle = 10;  // frames for the panels to build and draw

// Each test calls start(), then drives the scene with press() or the driver's taps and reads
// labels back through text(). SetUp only defines the scenes; none is loaded until start() names
// it, so a test may run two scenes one after the other.
class TestScenesWindow : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only, so the skip has to be
        // asked for again before the engine is used.
        if (IsSkipped()) return;
        TestScenes::define(*engine);
    }
    // Loads the scene and steps until its tests have done their own work.
    void start(const std::string& scene) {
        engine->loadScene(scene);
        // Stops at the first frame on which the scene reports itself finished; 600 frames is the
        // limit. The assertion after it leaves start() alone, which is why callers wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 600 && !TestScenes::finished(*engine); ++i) driver->frames(1);
        ASSERT_TRUE(TestScenes::finished(*engine)) << scene;
        driver->frames(kSettle);
    }
    // Takes two frames, one with the key down and one after its release, so the effect can be
    // checked on return.
    void press(Key key) {
        engine->input().keyDown(key);
        driver->frames(1);
        engine->input().keyUp(key);
        driver->frames(1);
    }
    // A missing object or label gives a message with the path instead of a crash, so a failed
    // comparison says what was not found.
    std::string text(std::string_view path) const {
        GameObject* o = engine->find(path);
        auto* t = o ? o->getComponent<UiText>() : nullptr;
        return t ? t->text() : std::string("(no text at ") + std::string(path) + ")";
    }

    InfoLines log;
};

TEST_F(TestScenesWindow, GInTheCupTestPlaysSixRoundsEachWithItsResultsAndOneBracket) {
    ASSERT_NO_FATAL_FAILURE(start("TestCup"));
    // The list is copied but its elements are pointers: after the key press they give the new
    // rounds, while `before` keeps the old numbers.
    const auto cups = CookieForLeague::currentLeagueData()->cupStatus;
    ASSERT_FALSE(cups.empty());
    std::vector<int> before;
    for (const auto& cup : cups) before.push_back(cup->round);
    // Drops what was logged while the scene loaded, so that only the rounds played by the key are
    // counted.
    log.clear();
    press(Key::G);
    const std::vector<std::string> lines = log.all();

    for (size_t c = 0; c < cups.size(); ++c) {
        SCOPED_TRACE("cup " + std::to_string(cups[c]->cupID));
        EXPECT_EQ(cups[c]->round, before[c] + TestCup::kRoundsOnG);
        // Each block: the header with the round just played, the cup line, one line a result.
        std::vector<int> rounds;
        // The header does not tell whose round it is; the line after it does. That line is
        // compared whole, so cup 1 does not match cup 12.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].find("Match Result") != std::string::npos &&
                lines[i + 1] == "cupID----------------" + std::to_string(cups[c]->cupID)) {
                // The round is the header's last word: a line ending in " 3" gives 3, as stoi
                // skips the leading space.
                rounds.push_back(std::stoi(lines[i].substr(lines[i].rfind(' '))));
                EXPECT_NE(lines[i + 2].find("):"), std::string::npos) << "a result follows";
            }
        // Compared in order, so a round that is missing, repeated or out of turn fails.
        EXPECT_EQ(rounds, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
    EXPECT_EQ(engine->findObjectsOfType<KnockoutView>().size(), 1u) << "each bracket replaced";
    EXPECT_TRUE(engine->findObjectOfType<TestCup>()->_knockoutView);
    driver->screenshot("scene_test_cup_bracket");
}

TEST_F(TestScenesWindow, TheLayoutTestDrawsItsMarkersAndTheServicesPanelWrites) {
    ASSERT_NO_FATAL_FAILURE(start("TestPos"));
    auto* pos = engine->findObjectOfType<TestPos>();
    ASSERT_FALSE(pos->objList.empty());
    driver->screenshot("scene_test_pos");
    // Copied before the key press; the handle turning empty shows that the old marker is gone, not
    // merely drawn over.
    const auto first = pos->objList.front();
    press(Key::Space);
    EXPECT_FALSE(first);
    driver->screenshot("scene_test_pos_again");

    ASSERT_NO_FATAL_FAILURE(start("TestPlugin"));
    EXPECT_EQ(text("TestPluginView/txt"), "start\n");
    ASSERT_TRUE(driver->tap("TestPluginView/btns/loginToGP"));
    ASSERT_TRUE(driver->tap("TestPluginView/btns/getReplays"));
    // Waits up to 60 frames for the reply. Running out is not a failure here; the full comparison
    // below reports it.
    for (int i = 0; i < 60 && text("TestPluginView/txt").find("get replays") == std::string::npos;
         ++i)
        driver->frames(1);
    // The local services sign the player in on the first frame.
    EXPECT_EQ(text("TestPluginView/txt"), "start\nhave logined gp\nget replays False\n");
    driver->screenshot("scene_test_plugin");
    // Kept for last, since it asks the engine to quit.
    press(Key::Backspace);
    EXPECT_TRUE(engine->quitting());
}

TEST_F(TestScenesWindow, TheListIsPagedAndTheCubeTurnsAboutItsOwnAxis) {
    ASSERT_NO_FATAL_FAILURE(start("TestFlipPages"));
    auto* list = engine->findObjectOfType<SimpleVList>();
    ASSERT_EQ(list->getRenderNum(), TestFlipPages::kPages);
    EXPECT_EQ(text("TestFlipPagesView/pages/content/FlipPageRender/Text"), "1");
    // Pages are labelled from 1 but indexed from 0.
    EXPECT_EQ(engine->findObjectOfType<ViewFlipper>()->currentRenderDex(), 0);
    driver->screenshot("scene_test_flip_pages");

    ASSERT_NO_FATAL_FAILURE(start("TestAngleVel"));
    GameObject* cube = engine->find("cube");
    ASSERT_NE(cube, nullptr);
    const glm::vec3 axis = cube->transform().rotation() * glm::vec3(1, 0, 0);
    // The cube has already turned while the scene settled, so the turn is measured from here and
    // not from an unrotated cube.
    const glm::quat from = cube->transform().rotation();
    driver->frames(60);  // a second of game time
    const glm::quat to = cube->transform().rotation();
    EXPECT_NEAR(glm::length(cube->getComponent<Rigidbody>()->angularVelocity()), 1.0f, 1e-3f);
    // The dot product of two unit vectors is the cosine between them; 0.999 allows a tilt of about
    // 2.6 degrees.
    EXPECT_NEAR(glm::dot(to * glm::vec3(1, 0, 0), axis), 1.0f, 1e-3f) << "its x axis stays put";
    // inverse(from) * to is the turn made in between: 60 frames at 1/60 s and 1 rad/s make 1 rad,
    // and 0.05 allows three frames either way.
    EXPECT_NEAR(glm::angle(glm::inverse(from) * to), 1.0f, 0.05f) << "one radian a second";
    driver->screenshot("scene_test_angle_vel");
}

TEST_F(TestScenesWindow, TheTestPanelShowsTheNewestLogLines) {
    ASSERT_NO_FATAL_FAILURE(start("TestExp"));
    const std::string shown = text("TestPanel/lines");
    // Looks for a part of the text, so other lines may stand around it, but the spaces between the
    // columns must match.
    EXPECT_NE(shown.find("150    277748    "), std::string::npos) << shown;
    EXPECT_EQ(text("TestPanel/title"), "TestExp");
    driver->screenshot("scene_test_exp");
}

}  // namespace
}  // namespace brv::test
