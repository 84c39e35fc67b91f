/*
 * Exercises the language choice screen and its rows on small templates registered by the fixture.
 * The current language is a global in LM, which the fixture sets to 1 before each test. Frames are
 * run after the screen is made so that its rows exist when they are read. A tap on a row goes
 * through the screen, which switches the language, zooms out and then runs the callback given to
 * create. A row with no screen around it logs an error instead.
 */
#include "UiTestFixture.hpp"
#include "data/text/LM.hpp"
#include "support/ExpectLog.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/LangRender.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {
namespace {

using test::item;
using test::node;

struct LanguageFixture : test::UiFixture {
    int startPages = 0;
    LanguageFixture() {
        ui->addTemplate(
            "ui/league/ChooseLangView",
            item("ChooseLangView", {item("Panel", {test::listScreen("x").children[0]}, 600, 900)}));
        ui->addTemplate("ui/league/LangRender",
                        node("LangRender", {UiKind::Button},
                             {node("label", {UiKind::RichText}), node("icon", {UiKind::Image}),
                              node("selectedImg", {UiKind::Image})},
                             0, 0, 560, 96));
        LM::CURRENT_LANG(1);
    }
    std::vector<LangRender*> rows(ChooseLangView* view) const {
        return view->gameObject().getComponentsInChildren<LangRender>();
    }
};

TEST_F(LanguageFixture, ListsTheFiveLanguagesMarkingTheCurrentOne) {
    LM::CURRENT_LANG(3);
    ChooseLangView* view = ChooseLangView::create();
    engine.runFrames(3);
    auto list = rows(view);
    ASSERT_EQ(list.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        GameObject& row = list[i]->gameObject();
        // Row index i stands for language i + 1, so with language 3 current the mark shows at
        // index 2 alone.
        EXPECT_EQ(list[i]->langId(), i + 1);
        EXPECT_EQ(row.find("label")->getComponent<UiText>()->text(),
                  LM::getText("lang" + std::to_string(i + 1)));
        EXPECT_EQ(row.find("icon")->getComponent<UiImage>()->source(), list[i]->iconArr[i + 1]);
        EXPECT_EQ(row.find("selectedImg")->activeSelf(), i + 1 == 3);
    }
}

TEST_F(LanguageFixture, ChoosingSwitchesTheLanguageOnceAndLeavesForTheStartPage) {
    ChooseLangView* view = ChooseLangView::create([this] { ++startPages; });
    engine.runFrames(3);
    runSeconds(1.0f);  // the panel has zoomed in and takes taps
    // Index 4 is language 5. The second tap, at index 1, would leave language 2 current if it were
    // still accepted.
    GameObject* italian = &rows(view)[4]->gameObject();
    tap(italian);
    tap(&rows(view)[1]->gameObject());  // a second tap while it leaves
    EXPECT_EQ(LM::CURRENT_LANG(), 5);
    EXPECT_TRUE(italian->find("selectedImg")->activeSelf());
    // The callback comes after the screen has gone: not yet run at 0.75 s, run by 0.85 s.
    runSeconds(0.75f);
    EXPECT_EQ(ui->liveCount(), 0u) << "the screen zoomed out and went";
    EXPECT_EQ(startPages, 0);
    runSeconds(0.1f);
    EXPECT_EQ(startPages, 1);
}

TEST_F(LanguageFixture, ARowOutsideTheScreenReportsTheLostChoice) {
    GameObject* row = UiElement::instantiate("ui/league/LangRender");
    auto* render = row->addComponent<LangRender>();
    render->setData(2);
    engine.step();
    test::LogCapture log;
    tap(row);
    EXPECT_TRUE(log.hasError("language 2"));
}

}  // namespace
}  // namespace brv
