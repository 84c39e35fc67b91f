/*
 * Checks how a label's text key turns into words of the current language. The fixture registers
 * one in-memory alert with three labels, and the tests instantiate it, bind it and read the texts
 * back. Binding fills a label once: a language switch reaches only labels bound after it. The
 * second test puts the same component on an object that has a 3D label instead of a UI text.
 */
#include <gtest/gtest.h>

#include "data/text/LM.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/ui/TextLabel3D.hpp"
#include "ui/widgets/TText.hpp"

namespace brv {
namespace {

// Keeps the text it is given, so the test can read back what was written to it.
class BoardLabel final : public TextLabel3D {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

struct TTextTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        auto ui = std::make_unique<MemoryUiBackend>();
        // The line height starts at 1.0 so that a change made by binding can be seen.
        MemoryTemplate ok{
            "okLabel",
            {UiKind::Text},
            {{"text", std::string()}, {"textKey", std::string("ok")}, {"lineHeight", 1.0}}};
        // An empty key counts as no key: this label must keep its drawn text.
        MemoryTemplate caption{"caption",
                               {UiKind::RichText},
                               {{"text", std::string("as drawn")}, {"textKey", std::string()}}};
        MemoryTemplate quit{"quit", {UiKind::RichText}, {{"textKey", std::string("quitGame")}}};
        ui->addTemplate(
            "ui/Alert",
            MemoryTemplate{
                "Alert",
                {UiKind::Item},
                {},
                true,
                {MemoryTemplate{"Panel", {UiKind::Item}, {}, true, {ok, caption, quit}}}});
        engine.setUi(std::move(ui));
    }
    static std::string textOf(GameObject* screen, const char* path) {
        return screen->find(path)->getComponent<UiText>()->text();
    }
};

TEST_F(TTextTest, BoundLabelsFillAtOnceAndKeepTheirTextUntilTheScreenIsBuiltAgain) {
    GameObject* alert = UiElement::instantiate("ui/Alert");
    EXPECT_EQ(TText::bindAll(*alert), 2) << "only labels with a key";
    EXPECT_EQ(textOf(alert, "Panel/okLabel"), "OK");
    EXPECT_EQ(textOf(alert, "Panel/quit"), "Time to go?");
    EXPECT_EQ(textOf(alert, "Panel/caption"), "as drawn");
    auto* okElement = alert->find("Panel/okLabel")->getComponent<UiElement>();
    // The property is a double, yet it is compared with a float literal: 1.35f widened to double
    // is not equal to 1.35, and the comparison is exact.
    EXPECT_EQ(std::get<double>(okElement->get("lineHeight")), 1.35f);

    SwitchLangCommand::excute(3);
    EXPECT_EQ(textOf(alert, "Panel/okLabel"), "OK");
    // The screen already open keeps its words, so a second instance is needed to see the new
    // language.
    GameObject* again = UiElement::instantiate("ui/Alert");
    TText::bindAll(*again);
    EXPECT_EQ(textOf(again, "Panel/okLabel"), "Aceptar");
    EXPECT_EQ(textOf(again, "Panel/quit"), "¿Ya te vas?");
}

TEST_F(TTextTest, FillsA3DLabelWhenThereIsNoUiText) {
    GameObject* board = engine.createObject("board");
    // The label goes on before TText, and its text is read without a frame in between: adding
    // TText fills it.
    auto* label = board->addComponent<BoardLabel>();
    board->addComponent<TText>("loading");
    EXPECT_EQ(label->text(), "Loading...");
    SwitchLangCommand::excute(5);
    GameObject* other = engine.createObject("other");
    auto* second = other->addComponent<BoardLabel>();
    other->addComponent<TText>("loading");
    EXPECT_EQ(second->text(), "Caricamento...");
}

}  // namespace
}  // namespace brv
