/*
 * Builds engine objects from an in-memory UI template and checks that the two trees stay in step:
 * structure, visibility, clicks, removal and reparenting. The fixture registers one dialog and
 * hands the backend to the engine; tests then instantiate it by path, act on the objects and
 * inspect the matching items. Signals are raised on the backend's items, so a click takes the way
 * from item to component to handler.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Five elements: Alert holds Panel, which holds btns and the hidden hint, and btns holds okBtn.
// The removal test counts on these numbers.
MemoryTemplate dialog() {
    MemoryTemplate ok{"okBtn",
                      {UiKind::Button, UiKind::Image},
                      {{"x", 10.0}, {"y", 20.0}, {"width", 100.0}, {"height", 50.0}}};
    MemoryTemplate hidden{"hint", {UiKind::Text}, {{"text", std::string("tip")}}, false};
    MemoryTemplate panel{"Panel",
                         {UiKind::Item},
                         {{"x", 100.0}, {"y", 200.0}},
                         true,
                         {MemoryTemplate{"btns", {UiKind::Item}, {}, true, {ok}}, hidden}};
    return MemoryTemplate{"Alert", {UiKind::Item}, {}, true, {panel}};
}

struct UiFixture : ::testing::Test {
    Engine engine;
    MemoryUiBackend* ui = nullptr;
    void SetUp() override {
        auto backend = std::make_unique<MemoryUiBackend>();
        // Kept as a plain pointer because the engine takes ownership below; it is usable only
        // while the engine holds the backend.
        ui = backend.get();
        ui->addTemplate("ui/Alert", dialog());
        engine.setUi(std::move(backend));
    }
};

TEST_F(UiFixture, TemplateIsMirroredByPathWithKindComponentsAndVisibility) {
    GameObject* alert = UiElement::instantiate("ui/Alert");
    ASSERT_NE(alert, nullptr);
    GameObject* ok = alert->find("Panel/btns/okBtn");
    ASSERT_NE(ok, nullptr);
    EXPECT_NE(ok->getComponent<UiButton>(), nullptr);
    EXPECT_NE(ok->getComponent<UiImage>(), nullptr);
    EXPECT_EQ(ok->getComponent<UiText>(), nullptr);
    GameObject* hint = alert->find("Panel/hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf()) << "a template-hidden element starts inactive";
    EXPECT_EQ(hint->getComponent<UiText>()->text(), "tip");
    hint->setActive(true);
    EXPECT_TRUE(hint->getComponent<UiElement>()->item().visible());
    alert->find("Panel")->setActive(false);
    // Only the panel was turned off, so visibility has to take the ancestors into account.
    EXPECT_FALSE(ok->getComponent<UiElement>()->item().visible());
    // Offsets add up along the parents: 100 + 10 and 200 + 20. The rectangle stays readable while
    // the item is hidden.
    EXPECT_EQ(ok->getComponent<UiElement>()->item().windowRect(), glm::vec4(110, 220, 100, 50));
}

// Of three clicks only the first counts: the second meets a disabled button, the third a button
// whose panel is hidden.
TEST_F(UiFixture, ButtonClicksOnlyWhileShownAndInteractable) {
    GameObject* alert = UiElement::instantiate("ui/Alert");
    engine.step();
    auto* button = alert->find("Panel/btns/okBtn")->getComponent<UiButton>();
    int clicks = 0;
    button->onClick.connect([&] { ++clicks; });
    UiItem& item = button->element().item();
    MemoryUiBackend::raise(item, "clicked");
    button->setInteractable(false);
    MemoryUiBackend::raise(item, "clicked");
    button->setInteractable(true);
    alert->find("Panel")->setActive(false);
    MemoryUiBackend::raise(item, "clicked");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, DestroyingAnObjectRemovesItsElementsOnceAndLeavesNoDanglingHandler) {
    GameObject* alert = UiElement::instantiate("ui/Alert");
    size_t before = ui->liveCount();
    engine.destroy(alert->find("Panel/btns"));
    engine.step();
    // Exactly two go, btns and okBtn. Removing the child once by itself and again with its parent
    // would upset the count.
    EXPECT_EQ(ui->liveCount(), before - 2);
    EXPECT_EQ(alert->find("Panel/btns"), nullptr);
    engine.destroy(alert);
    engine.step();
    EXPECT_EQ(ui->liveCount(), 0u);
}

// The error must name the requested path, and the caller gets null to check for.
TEST_F(UiFixture, MissingTemplateIsALoggedErrorAndNoObject) {
    test::LogCapture log;
    EXPECT_EQ(UiElement::instantiate("ui/NoSuchScreen"), nullptr);
    EXPECT_TRUE(log.hasError("ui/NoSuchScreen"));
}

TEST_F(UiFixture, RowsFollowTheirObjectsIntoANewParentAndOrder) {
    GameObject* a = UiElement::instantiate("ui/Alert");
    GameObject* b = UiElement::instantiate("ui/Alert");
    b->setParent(a->find("Panel"));
    b->setAsFirstSibling();
    // The dialog has no x of its own, so under the panel it takes the panel's 100.
    EXPECT_EQ(b->getComponent<UiElement>()->item().windowRect().x, 100.0f);
    // The panel already had two children, so the newcomer is first only because of the reordering.
    EXPECT_EQ(a->find("Panel")->child(0), b);
}

}  // namespace
}  // namespace brv
