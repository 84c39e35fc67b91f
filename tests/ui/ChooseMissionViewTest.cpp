// The challenge page list against the shipped template (offscreen): a row a page of the table,
// locked pages dimmed and deaf to taps, and an open page chosen once leaves the list and starts
// challenge mode at its first level.
#include <gtest/gtest.h>

#include "OffscreenToolkit.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/Cookie.hpp"
#include "data/text/LM.hpp"
#include "kick/session/GameSession.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "ui/challenge/ChooseMissionView.hpp"
#include "ui/challenge/MissionPageRender.hpp"

namespace brv::test {
namespace {

class ChooseMissionViewTest : private OffscreenToolkit, public QtWindowTest {};

}  // namespace

TEST_F(ChooseMissionViewTest, OpenPagesStartTheChallengeAndLockedOnesWait) {
    LM::CURRENT_LANG(1);
    const bool debug = GameConfig::IS_DEBUG;
    ASSERT_EQ(ChooseMissionView::pages().size(), 8u);  // forty levels, five a page
    ChooseMissionView* view = ChooseMissionView::create();
    ASSERT_NE(view, nullptr);
    driver->frames(30);
    auto rows = engine.findObjectsOfType<MissionPageRender>();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_TRUE(driver->screenshot("challenge_pages"));
    MissionPageRender* second = nullptr;
    for (MissionPageRender* r : rows)
        if (r->page() == 2) second = r;
    ASSERT_NE(second, nullptr);
    if (!debug) {
        ASSERT_FALSE(Cookie::unlocked(2));
        second->onClickRender();
        EXPECT_FALSE(view->leaving()) << "a locked page does nothing";
    }
    Cookie::setPageStar(1, 1);
    GameSession::setLevel(0);
    LogCapture log;  // this window has no kick scene to load
    second->onClickRender();
    EXPECT_TRUE(view->leaving());
    second->onClickRender();  // a second tap does nothing more
    driver->frames(80);
    EXPECT_EQ(GameSession::mode, GameMode::CHALLANGE);
    EXPECT_EQ(GameSession::level(), 6);
}

}  // namespace brv::test
