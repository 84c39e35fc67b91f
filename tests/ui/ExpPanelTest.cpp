// The experience panel on its shipped template (offscreen): points fill the bar a level at a
// time, each full bar wins a skill point, and the callback comes half a second after the end.
#include <gtest/gtest.h>

#include "OffscreenToolkit.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "ui/league/ExpPanel.hpp"
#include "ui/widgets/TText.hpp"

namespace brv::test {
namespace {

constexpr int kFps = 60;

class ExpPanelTest : private OffscreenToolkit, public QtWindowTest {
protected:
    void SetUp() override {
        LM::CURRENT_LANG(1);
        GameObject* root = open("ui/league/ExpPanel");
        ASSERT_NE(root, nullptr);
        TText::bindAll(*root);
        panel = root->addComponent<ExpPanel>();
    }
    void seconds(float s) { driver->frames(int(s * kFps)); }
    std::string text(std::string_view path) {
        return engine.find(std::string("ExpPanel/") + std::string(path))
            ->getComponent<UiText>()
            ->text();
    }
    float bar() { return engine.find("ExpPanel/slider")->getComponent<UiSlider>()->value(); }
    ExpPanel* panel = nullptr;
};

TEST_F(ExpPanelTest, PointsFillALevelAtATimeAndEachFullBarWinsASkillPoint) {
    int done = 0;
    // 50 to the first full bar, 100 for the second, 20 left on the third.
    panel->setValue(50, 170, [&] { ++done; });
    seconds(0.5f);
    EXPECT_GT(bar(), 0.5f);
    EXPECT_EQ(panel->skillPoint(), 0);
    seconds(0.6f);  // the first fill takes its longest, 1 s
    EXPECT_EQ(panel->skillPoint(), 1);
    EXPECT_EQ(text("levelUp/Text"), LM::getText("skillAdd_", 1));
    EXPECT_EQ(text("resTxt"), LM::getText("skillAdd_", 1));
    seconds(1.25f + 1.0f + 0.1f);  // the pause, then the whole second bar
    EXPECT_EQ(panel->skillPoint(), 2);
    seconds(1.25f + 0.5f);  // the pause, then 20 points in the shortest fill
    EXPECT_NEAR(panel->currentValue(), 20.0f, 0.5f);
    EXPECT_EQ(done, 0) << "half a second after the last fill";
    seconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(text("resTxt"), LM::getText("skillAdd_", 2));
    EXPECT_TRUE(driver->screenshot("exp_panel"));
}

TEST_F(ExpPanelTest, NothingToAddFinishesWithoutASkillPoint) {
    int done = 0;
    panel->setValue(30, 0, [&] { ++done; });
    seconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(panel->skillPoint(), 0);
    EXPECT_NEAR(bar(), 0.3f, 0.01f);
    EXPECT_EQ(text("resTxt"), "");
}

}  // namespace
}  // namespace brv::test
