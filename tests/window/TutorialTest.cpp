// A new player's first minutes in the game's own window, from an empty data folder, by touch:
// the language, the title's new career, then the five introductory levels played by doing what
// their hints show (the picture lesson, the hand's drag, the mark on the enlarged ball, the
// dribble lesson and its slider) and the closing screen, whose button leads into the creation
// of the career. Screenshots tutorial_<nn>_*: every hint as the player meets it. A logged error
// or a missing text ("UD-") fails.
#include "ui/league/ChooseNationView.hpp"
#include "window/TutorialFixture.hpp"

namespace brv {
namespace {

class TutorialTest : public test::TutorialFixture {};

TEST_F(TutorialTest, ANewPlayerLearnsTheKickFromTheHintsAndArrivesInCareerCreation) {
    shotPrefix = "tutorial";
    startGame();
    arrive("language", "ChooseLangView/Panel");
    const int lang = roadLang();
    tap(rowWhere<LangRender>([&](LangRender& r) { return r.langId() == lang; })->gameObject());
    arrive("title", "StartPageView/Panel/btns/newBtn", test::kTitleFrames);
    tap("StartPageView/Panel/btns/newBtn");
    ASSERT_NO_FATAL_FAILURE(playLessons());

    ASSERT_TRUE(driver->waitFor("ChooseNationView/Panel", 10.0f));
    drawn(60);
    look("nation");
    EXPECT_EQ(engine->findObjectsOfType<ChooseNationView>().size(), 1u);
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
}

}  // namespace
}  // namespace brv
