// The career's own screens as a player meets them, each seen on a wide (3:4), a phone (9:16)
// and a tall (9:21) window: the title, the nation, the first offers, the contract card, the
// save slots, the hub, its quit dialog, the pre-match screen and the kit chooser over it.
// Screenshots look_<screen>_<aspect>.png; a missing text fails, and so does a screen that lets
// the one below show through or leaves a card without its title.
#include <QQuickItem>
#include <algorithm>

#include "ui/league/ContractDetailView.hpp"
#include "ui/start/StartPageView.hpp"
#include "window/RoadFixture.hpp"
#include "window/WindowShapes.hpp"

namespace brv {
namespace {

class CareerLookTest : public test::RoadFixture {
protected:
    // The screen as it stands, on each window shape, then back to the phone's.
    void look(const std::string& screen) {
        test::lookOnEveryShape(*host, *driver, "look_" + screen);
    }
    // Texts that show now under the object of that name.
    std::vector<std::string> textsOf(const std::string& root) {
        std::vector<std::string> out;
        GameObject* object = engine->find(root);
        if (!object) return out;
        auto* element = object->getComponent<UiElement>();
        std::vector<std::string> shown = driver->visibleTexts();
        for (UiText* text : object->getComponentsInChildren<UiText>())
            if (std::find(shown.begin(), shown.end(), text->text()) != shown.end() &&
                !text->text().empty() && element && element->alpha() > 0.01f)
                out.push_back(text->text());
        return out;
    }
};

TEST_F(CareerLookTest, TheCareerScreensOnEveryWindowShape) {
    startGame();
    toContractCard();
    if (HasFatalFailure()) return;
    auto* title = engine->find("ContractDetailView/Panel/title");
    ASSERT_NE(title, nullptr) << "the contract card has a title";
    EXPECT_EQ(title->getComponent<UiText>()->text(), LM::getText("contractOfferTitle"));
    look("contract_card");
    signAs(test::kPlayer);
    arrive("slots_save", "ChooseDataSlotView/Panel/slots/slot0");
    look("slots_save");
    tap("ChooseDataSlotView/Panel/slots/slot0");
    atHub("hub");
    look("hub");

    tap("LeagueMainView/Panel/quitBtn");
    ASSERT_TRUE(driver->waitForFullScale("QuitAlert/Panel"));
    look("hub_quit");
    tap("QuitAlert/Panel/btns/okBtn");
    arrive("start", "StartPageView/Panel/btns/continueBtn", test::kTitleFrames);
    look("start");
    tap("StartPageView/Panel/btns/loadBtn");
    arrive("slots_load", "ChooseDataSlotView/Panel/slots/slot0");
    look("slots_load");
    tap("ChooseDataSlotView/Panel/slots/slot0");
    atHub("hub_loaded");

    tap("LeagueMainView/Panel/startBtnBig");  // the new career's first mail waits unread
    ASSERT_TRUE(driver->waitForFullScale("MailHintView/Panel"));
    look("mail_hint");
    tap("MailHintView/Panel/btns/cancelBtn");
    ASSERT_TRUE(driver->waitFor("ConfirmNextMatchView/Panel"));
    ASSERT_TRUE(driver->waitForFullScale("ConfirmNextMatchView/Panel"));
    arrive("prematch", "ConfirmNextMatchView/Panel/bottom/startBtn", 30);
    look("prematch");
    tap("ConfirmNextMatchView/Panel/match/kits/changeBtn");
    // From its first frames on, the chooser hides what lies below it.
    driver->frames(3);
    EXPECT_TRUE(textsOf("ConfirmNextMatchView").empty());
    EXPECT_TRUE(textsOf("TopMainView").empty());
    EXPECT_TRUE(driver->screenshot("look_kits_opening"));
    ASSERT_TRUE(driver->waitForFullScale("ChooseKitView/Panel"));
    arrive("kits", "ChooseKitView/Panel/btnBg/okBtn", 30);
    EXPECT_TRUE(textsOf("ConfirmNextMatchView").empty());
    look("kits");
    tap("ChooseKitView/Panel/btnBg/backBtn");
    ASSERT_TRUE(framesUntil([&] { return !engine->find("ChooseKitView"); }, 200));
    driver->frames(60);
    EXPECT_FALSE(textsOf("ConfirmNextMatchView").empty()) << "the pre-match screen is back";
    EXPECT_FALSE(textsOf("TopMainView").empty()) << "and so is the top bar";
}

}  // namespace
}  // namespace brv
