// The challenge page's result against the shipped template (offscreen), as the referee opens it
// when the last life is lost: the failed page in red, no stars, no next or share button; the
// replay starts the page again at its first level with full lives, once however often tapped.
#include <gtest/gtest.h>

#include <algorithm>

#include "OffscreenToolkit.hpp"
#include "data/save/Cookie.hpp"
#include "data/text/LM.hpp"
#include "kick/session/GameSession.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "ui/challenge/NextLevelView.hpp"

namespace brv::test {
namespace {

class NextLevelViewTest : private OffscreenToolkit, public QtWindowTest {
protected:
    static bool shown(Engine& engine, std::string_view path) {
        GameObject* o = engine.find(path);
        return o && o->activeInHierarchy();
    }
};

}  // namespace

TEST(NextLevelStars, LivesLeftGiveTheStars) {
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
    for (const auto& [life, stars] : cases) EXPECT_EQ(NextLevelView::getStar(life), stars) << life;
}

TEST_F(NextLevelViewTest, TheLastLifeLostShowsThePageFailedAndReplayStartsItAgain) {
    LM::CURRENT_LANG(1);
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(8);  // page 2
    auto* session = engine.createObject("session")->addComponent<GameSession>();
    session->setLife(0);
    NextLevelView* view = NextLevelView::create();
    ASSERT_NE(view, nullptr);
    driver->frames(90);
    EXPECT_EQ(view->page(), 2);
    EXPECT_EQ(view->star(), 0);
    EXPECT_EQ(Cookie::getPageStar(2), 0);
    const auto texts = driver->visibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Page 2 not cleared"), texts.end());
    for (const char* hidden : {"stars", "btns/nextBtn", "btns/shareBtn"})
        EXPECT_FALSE(shown(engine, std::string("NextLevelView/Panel/") + hidden)) << hidden;
    EXPECT_TRUE(driver->screenshot("challenge_result"));

    LogCapture log;  // this window has no kick scene to load
    ASSERT_TRUE(driver->tap("NextLevelView/Panel/btns/replayBtn", Pointer::Touch));
    view->onReplay();  // a second tap does nothing more
    driver->frames(30);
    EXPECT_EQ(GameSession::level(), 6);
    EXPECT_EQ(session->life(), GameSession::maxLife());
}

}  // namespace brv::test
