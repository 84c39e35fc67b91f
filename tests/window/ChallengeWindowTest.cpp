// The challenge pages and a page's result in the game's window at the three portrait shapes, in
// English, Chinese and Spanish: the page list with its stars and locks, and the failed page with
// its two ways on. Screenshots challenge_<shape>_<screen>.png. A logged error or a missing text
// ("UD-") fails.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "CareerWindowFixture.hpp"
#include "data/save/Cookie.hpp"
#include "kick/session/GameSession.hpp"
#include "ui/challenge/ChooseMissionView.hpp"
#include "ui/challenge/NextLevelView.hpp"

namespace brv {
namespace {

class ChallengeWindowTest : public test::CareerWindowFixture {
protected:
    void shot(const std::string& name) {
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << name;
        EXPECT_TRUE(driver->screenshot("challenge_" + name));
    }
};

TEST_F(ChallengeWindowTest, PagesAndAFailedPageOnEveryShape) {
    for (const auto& [size, shape, lang] : {std::tuple{QSize(540, 960), std::string("9x16"), 1},
                                            std::tuple{QSize(600, 800), std::string("3x4"), 2},
                                            std::tuple{QSize(450, 1050), std::string("9x21"), 3}}) {
        SCOPED_TRACE(shape);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(openCareer("Iker Salcedo"));
        openWindow(size, "brv-challenge-window-settings.json", lang, false);
        Cookie::setPageStar(1, 3);
        Cookie::setPageStar(2, 1);

        ASSERT_NE(ChooseMissionView::create(), nullptr);
        ASSERT_TRUE(driver->waitFor("ChooseMissionView"));
        driver->frames(60);
        shot(shape + "_pages");
        if (GameObject* list = engine->find("ChooseMissionView")) engine->destroy(list);
        driver->frames(2);

        GameSession::mode = GameMode::CHALLANGE;
        GameSession::setLevel(13);  // page 3
        engine->createObject("session")->addComponent<GameSession>()->setLife(0);
        ASSERT_NE(NextLevelView::create(), nullptr);
        ASSERT_TRUE(driver->waitFor("NextLevelView/Panel"));
        driver->frames(90);
        shot(shape + "_failed");
    }
}

}  // namespace
}  // namespace brv
