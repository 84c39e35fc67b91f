// The career's first-steps panel: its button zooms it out and then opens the first offers once.
#include <gtest/gtest.h>

#include "data/text/LM.hpp"
#include "platform/QtTestHost.hpp"
#include "ui/OffscreenToolkit.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/LeagueTutoView.hpp"

namespace brv::test {
namespace {

// The toolkit is the first base, so it is constructed before the window test and destroyed after
// it.
class LeagueTutoViewTest : private OffscreenToolkit, public QtWindowTest {};

TEST_F(LeagueTutoViewTest, CloseLeadsToTheFirstOffersOnce) {
    LM::CURRENT_LANG(1);
    InitLeagueSession::myNation = 10001;
    auto* panel = LeagueTutoView::create();
    ASSERT_NE(panel, nullptr);
    driver->frames(60);
    ASSERT_TRUE(driver->tap("LeagueTutoView/Panel/closeBtn"));
    // Closes again while the first close is still zooming out. It must not start a second
    // handover, which the count of one offers view at the end checks.
    panel->close();
    driver->frames(30);
    EXPECT_NE(engine.find("LeagueTutoView"), nullptr) << "it zooms out first";
    EXPECT_TRUE(engine.findObjectsOfType<ChooseFirstContractView>().empty());
    driver->frames(30);
    EXPECT_EQ(engine.find("LeagueTutoView"), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<ChooseFirstContractView>().size(), 1u);
}

}  // namespace
}  // namespace brv::test
