// The shared widgets' code against the shipped templates in the real toolkit (offscreen): every
// child path the code looks up exists, texts and pictures land where they should, and the
// buttons work when tapped.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/LangRender.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/overlay/Alert2.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"
#include "ui/widgets/overlay/CaptionAlert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"
#include "ui/widgets/overlay/QuitAlert.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv::test {
namespace {

// C++ builds bases in the order listed and destroys them in reverse, so OffscreenToolkit is set up
// before QtWindowTest and lasts until after it.
class RealTemplatesTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // A missing object fails the test with its path but lets it run on. An object without a UiText
    // gives an empty string and no failure, so only a comparison with a non-empty text shows that
    // the label is there.
    std::string text(std::string_view path) const {
        GameObject* object = engine.find(path);
        EXPECT_NE(object, nullptr) << path;
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    // Asks for activeInHierarchy, so a switched-off parent hides the element too. Unlike text(), a
    // missing object just counts as not shown and adds no failure.
    bool shown(std::string_view path) const {
        GameObject* object = engine.find(path);
        return object && object->activeInHierarchy();
    }
};

TEST_F(RealTemplatesTest, DialogsFindTheirChildrenAndTheirButtonsWork) {
    // The language is static state shared by the tests, so each test sets its own before it
    // creates a view. The "Annulla" further down depends on this 5.
    LM::CURRENT_LANG(5);
    int oks = 0;
    // With the last argument false the dialog offers no choice, and its cancel button must be
    // inactive. The later dialogs pass true.
    ASSERT_NE(Alert::create(
                  "<color=#FFC531FF>300</color> coins", [&] { ++oks; }, nullptr, false),
              nullptr);
    // The panel grows in, so the test waits for its full size before it reads and taps. ASSERT
    // stops here if that never happens.
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    EXPECT_FALSE(shown("Alert/Panel/btns/cancelBtn"));
    EXPECT_EQ(text("Alert/Panel/btns/okBtn/Text"), LM::getText("ok"));
    EXPECT_TRUE(driver->tap("Alert/Panel/btns/okBtn"));
    driver->frames(1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(engine.find("Alert"), nullptr);

    int cancels = 0;
    ASSERT_NE(QuitAlert::create(
                  "Leave the career?", nullptr, [&] { ++cancels; }, true),
              nullptr);
    ASSERT_TRUE(driver->waitForFullScale("QuitAlert/Panel"));
    EXPECT_EQ(text("QuitAlert/Panel/Caption"), LM::getText("quitGame"));
    // A literal instead of LM::getText: a lookup on both sides would still match if the wrong
    // language were in force.
    EXPECT_EQ(text("QuitAlert/Panel/btns/cancelBtn/Text"), "Annulla");
    // The ok button above was tapped with the default pointer; this one goes through the touch
    // path.
    EXPECT_TRUE(driver->tap("QuitAlert/Panel/btns/cancelBtn", Pointer::Touch));
    driver->frames(1);
    EXPECT_EQ(cancels, 1);

    ASSERT_NE(CaptionAlert::create("Contract", "Sign for two seasons?", nullptr, nullptr, true),
              nullptr);
    driver->frames(2);
    EXPECT_EQ(text("CaptionAlert/Panel/Label"), "Contract");
    // Both callbacks are null here, so closing by the back key must work with nothing to call.
    driver->back();
    driver->frames(1);
    EXPECT_EQ(engine.find("CaptionAlert"), nullptr);

    Alert2* plain = Alert2::create("Allow saving replays?", nullptr, nullptr, true);
    ASSERT_NE(plain, nullptr);
    plain->setBtnStr(LM::getText("ok"), "");
    driver->frames(2);
    // The text sits in a second Panel inside the first, while btns hangs directly off the first.
    EXPECT_EQ(text("Alert2/Panel/Panel/Text"), "Allow saving replays?");
    EXPECT_EQ(text("Alert2/Panel/btns/okBtn/Text"), LM::getText("ok"));
}

TEST_F(RealTemplatesTest, OverlaysShowTheirTexts) {
    ASSERT_NE(GameHint::create("Not enough energy", {1.0f, 0.35f, 0.37f, 1.0f}), nullptr);
    driver->frames(2);
    EXPECT_EQ(text("GameHint/Panel/Text"), "Not enough energy");
    driver->frames(90);  // it rises and goes by itself
    EXPECT_EQ(engine.find("GameHint"), nullptr);

    LM::CURRENT_LANG(2);
    ASSERT_NE(StageLoading::create(""), nullptr);
    driver->frames(2);
    EXPECT_EQ(text("StageLoading/txt"), LM::getText("loading"));
    // The label is read with no frame in between, so updateMsg has to write the text at once.
    StageLoading::instance()->updateMsg("42%");
    EXPECT_EQ(text("StageLoading/txt"), "42%");

    ASSERT_NE(AsynLoadingView::create(), nullptr);
    // Asked to close before a single frame has passed, the view must still see its showing time
    // through and then go.
    AsynLoadingView::close();
    driver->frames(150);  // shown for a second, then slid out
    EXPECT_EQ(engine.find("AsynLoadingView"), nullptr);

    BlockCanvas* blocker = BlockCanvas::create();
    ASSERT_NE(blocker, nullptr);
    blocker->show(0.5f);
    driver->frames(1);
    EXPECT_TRUE(shown("BlockCanvas/viewBG"));
    // A button like the others: asked whether it takes taps, it answers, logging nothing.
    EXPECT_TRUE(engine.find("BlockCanvas/viewBG")->getComponent<UiButton>()->interactable());
}

TEST_F(RealTemplatesTest, LanguageScreenShowsFlagsAndLeadsToTheTitlePage) {
    LM::CURRENT_LANG(1);
    bool opened = false;
    // The flag turns true only if the callback ran and StartPageView::create returned a view, so
    // one check covers both.
    ASSERT_NE(ChooseLangView::create([&] { opened = StartPageView::create() != nullptr; }),
              nullptr);
    driver->frames(60);
    auto rows = engine.find("ChooseLangView")->getComponentsInChildren<LangRender>();
    // ASSERT, because rows[0] and rows[3] are indexed below.
    ASSERT_EQ(rows.size(), 5u);
    for (LangRender* row : rows) {
        auto* flag = row->gameObject().find("icon")->getComponent<UiImage>();
        // iconArr is indexed by the language id, not by the row's position, so it needs an entry
        // for the highest id on the screen.
        EXPECT_EQ(flag->source(), row->iconArr[row->langId()]);
        EXPECT_EQ(row->gameObject().find("selectedImg")->activeSelf(), row->langId() == 1);
    }
    // Pictures take a tint, the disabled look and a partial sweep.
    auto* flag = rows[0]->gameObject().find("icon")->getComponent<UiImage>();
    // Of these three settings only the fill is read back; the tint and the grey look just have to
    // be accepted.
    flag->setColor({1.0f, 0.5f, 0.5f, 1.0f});
    flag->setGrey(true);
    flag->setFillAmount(0.25f);
    EXPECT_FLOAT_EQ(flag->fillAmount(), 0.25f);

    // The row at index 3 stands for language 4. The language must change with the tap itself, as
    // it is checked before the next frame, while leaving the screen may take the frames that
    // follow.
    EXPECT_TRUE(driver->tap(rows[3]->gameObject(), Pointer::Touch));
    EXPECT_EQ(LM::CURRENT_LANG(), 4);
    driver->frames(60);
    EXPECT_TRUE(opened);
    EXPECT_EQ(engine.find("ChooseLangView"), nullptr);
    ASSERT_TRUE(driver->waitFor("StartPageView/Panel/btns/newBtn"));
    // The Portuguese literal shows that the title page was filled after the switch from language 1
    // to 4.
    EXPECT_EQ(text("StartPageView/Panel/btns/newBtn/Text"), "Nova carreira");
    // No career saved yet: only a new one can be started.
    for (const char* path :
         {"StartPageView/Panel/btns/continueBtn", "StartPageView/Panel/btns/loadBtn"})
        EXPECT_FALSE(engine.find(path)->getComponent<UiButton>()->interactable()) << path;
    EXPECT_TRUE(
        engine.find("StartPageView/Panel/btns/newBtn")->getComponent<UiButton>()->interactable());
}

}  // namespace
}  // namespace brv::test
