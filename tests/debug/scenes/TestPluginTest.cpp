// The game-services panel writes what each call answered into its text: a signed-out login
// only once a sign-in attempt fails, the signed-in calls at once; Backspace quits.
#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "debug/scenes/TestPlugin.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiText.hpp"
#include "support/ReportedAchievements.hpp"

namespace brv::test {
namespace {

class PluginPanel : public ::testing::Test {
protected:
    PluginPanel() {
        auto ui = std::make_unique<MemoryUiBackend>();
        MemoryTemplate text{"txt", {UiKind::Text}};
        MemoryTemplate panel{"TestPluginView"};
        panel.children = {text};
        ui->addTemplate("ui/TestPluginView", panel);
        engine.setUi(std::move(ui));
    }
    void open(bool signedIn, bool answersSignIn) {
        services = &ReportedAchievements::install(signedIn);
        services->answersSignIn = answersSignIn;
        services->signInSucceeds = signedIn;
        GameObject* view = UiElement::instantiate("ui/TestPluginView");
        plugin = view->addComponent<TestPlugin>();
        plugin->txt = view->find("txt")->getComponent<UiText>();
        engine.step();
    }
    std::string written() const { return plugin->txt->text(); }

    Engine engine;
    SceneDataFolder folder{engine};
    ReportedAchievements* services = nullptr;
    TestPlugin* plugin = nullptr;
};

TEST_F(PluginPanel, SignedOutALoginWritesNothingUntilASignInAttemptFails) {
    open(false, false);  // the sign-in at launch never ends
    EXPECT_EQ(written(), "start\n");
    plugin->loginToGP();
    engine.step();
    EXPECT_EQ(written(), "start\n");
    services->answersSignIn = true;
    GPlayService::instance()->Authenticate();
    engine.step();
    EXPECT_EQ(written(), "start\nlogin gp fail\n");
}

TEST_F(PluginPanel, SignedInEachCallWritesWhatCameBackAndBackspaceQuits) {
    open(true, true);
    plugin->loginToGP();
    plugin->submitScore();
    plugin->getReplays();  // no gallery in this test: no list comes back
    engine.step();
    EXPECT_EQ(written(), "start\nhave logined gp\nsubmit score :True\nget replays False\n");
    ASSERT_EQ(services->scores.size(), 1u);
    EXPECT_EQ(services->scores.front().second, 5);

    plugin->unlockAchive();
    engine.step();
    ASSERT_FALSE(services->unlocked().empty());
    EXPECT_EQ(services->unlocked().front(),
              AchievementIDS::GpgIdMap(AchievementIDS::achievement_own_goal));
    EXPECT_EQ(services->reports.size(), 2u) << "the own goal and the counted assists";

    EXPECT_FALSE(engine.quitting());
    engine.input().keyDown(Key::Backspace);
    engine.step();
    EXPECT_TRUE(engine.quitting());
}

}  // namespace
}  // namespace brv::test
