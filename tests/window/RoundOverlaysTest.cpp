// The round rules' screens as the game wires them: the blocking overlay of a round-end worker
// and the skipper's progress panel, opened, updated and closed through the rules' interface.
#include <gtest/gtest.h>

#include "career/round/RoundScreens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"
#include "window/GameWindowFixture.hpp"

namespace brv::test {
namespace {

using RoundOverlaysTest = ScreenFixture;

TEST_F(RoundOverlaysTest, RulesOpenAndCloseTheGamesOverlays) {
    RoundScreens& screens = RoundScreens::current();
    screens.openLoading();
    screens.openLoading();  // one overlay however often it is asked for
    driver->frames(2);
    EXPECT_EQ(engine->findObjectsOfType<AsynLoadingView>().size(), 1u);
    screens.closeLoading();
    EXPECT_EQ(AsynLoadingView::instance(), nullptr);
    engine->runFor(AsynLoadingView::kMinShown + 1.0f);
    driver->frames(2);
    EXPECT_TRUE(engine->findObjectsOfType<AsynLoadingView>().empty());

    screens.showProgress("Simulating 10%");
    screens.showProgress("Simulating 40%");
    driver->frames(2);
    ASSERT_EQ(engine->findObjectsOfType<StageLoading>().size(), 1u);
    auto* text = StageLoading::instance()->gameObject().getComponentInChildren<UiText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Simulating 40%");
    screens.hideProgress();
    screens.hideProgress();  // nothing left to hide
    driver->frames(2);
    EXPECT_EQ(StageLoading::instance(), nullptr);
}

}  // namespace
}  // namespace brv::test
