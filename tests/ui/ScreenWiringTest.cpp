// What every screen leans on: one shown copy, buttons bound to members, and the opening of its
// template.
#include "UiTestFixture.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/ui/UiText.hpp"
#include "support/ExpectLog.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {
namespace {

using test::button;
using test::item;

// A popup whose second copy gives way; its slot outlives GlobalState resets.
struct FirstStays : Component {
    static inline InstanceSlot<FirstStays> slot;
    bool second = false;
    // claimOrDestroy answers false when another copy holds the slot, and then destroys the
    // caller's object. This runs inside addComponent, which is why a test can read the flag right
    // after spawn().
    void awake() override { second = !slot.claimOrDestroy(*this); }
    // The copy that gave way gets this call too. Because clearIf empties the slot only for its
    // holder, the first copy stays registered.
    void onDestroy() override { slot.clearIf(this); }
};

// An overlay whose newest copy replaces the shown one; each test starts without it.
struct NewestStays : Component {
    // The name is what lets GlobalState::resetAll reach the slot; the unnamed one above keeps its
    // widget.
    static inline InstanceSlot<NewestStays> slot{"ScreenWiringTest.NewestStays"};
    void awake() override { slot.takeOver(*this); }
    // By the time the replaced copy is destroyed the slot already holds its successor, so an
    // unconditional clear would lose the new one.
    void onDestroy() override { slot.clearIf(this); }
};

// A screen with buttons to bind.
struct Popup : Component {
    int oks = 0;
    int cancels = 0;
    void onOk() { ++oks; }
};

// Registers the popup template for each test and clears the engine afterwards, since the slots are
// static and would carry a widget over into the next test.
struct ScreenWiring : test::UiFixture {
    ScreenWiring() {
        ui->addTemplate(
            "ui/Popup",
            item("Popup", {item("Panel", {button("okBtn"), button("cancelBtn"), titleKey()})}));
    }
    // A label with a textKey and no text of its own, the kind that is expected to carry a TText
    // once ScreenTemplate::open has run.
    static MemoryTemplate titleKey() {
        return {"title", {UiKind::Text}, {{"text", std::string()}, {"textKey", std::string("ok")}}};
    }
    // Each copy gets an object of its own, and its awake has run by the time the pointer is
    // returned.
    template <class T>
    T* spawn() {
        return engine.createObject("copy")->addComponent<T>();
    }
    // The unnamed slot survives resets, so only onDestroy can empty it. destroy leaves the objects
    // in place until step removes them, and without that step the slot would still point at a
    // widget of a finished test.
    ~ScreenWiring() override {
        for (auto& root : engine.roots()) engine.destroy(root.get());
        engine.step();
    }
};

TEST_F(ScreenWiring, ASecondCopyGivesWayUntilTheFirstIsGone) {
    auto* first = spawn<FirstStays>();
    // A Handle turns false once its object is gone, where a plain pointer would dangle after the
    // step below.
    Handle<GameObject> second(&spawn<FirstStays>()->gameObject());
    EXPECT_TRUE(second->getComponent<FirstStays>()->second);
    engine.step();
    EXPECT_FALSE(second) << "the second copy destroyed its own object";
    EXPECT_EQ(FirstStays::slot.get(), first);

    // Once the first copy's onDestroy has emptied the slot, a third copy can claim it like a
    // first.
    engine.destroy(&first->gameObject());
    engine.step();
    EXPECT_EQ(FirstStays::slot.get(), nullptr);
    auto* third = spawn<FirstStays>();
    EXPECT_FALSE(third->second);
    EXPECT_EQ(FirstStays::slot.get(), third);
}

TEST_F(ScreenWiring, ANewCopyTakesOverAndTheOldOneGoes) {
    Handle<GameObject> old(&spawn<NewestStays>()->gameObject());
    auto* newest = spawn<NewestStays>();
    EXPECT_EQ(NewestStays::slot.get(), newest);
    engine.step();
    EXPECT_FALSE(old);
    EXPECT_EQ(NewestStays::slot.get(), newest) << "the old copy's going leaves the slot alone";
}

TEST_F(ScreenWiring, OnlyANamedSlotForgetsItsWidgetOnAReset) {
    auto* kept = spawn<FirstStays>();
    spawn<NewestStays>();
    // Both widgets are still alive after the reset; only what the slots remember differs.
    GlobalState::resetAll();
    EXPECT_EQ(FirstStays::slot.get(), kept);
    EXPECT_EQ(NewestStays::slot.get(), nullptr);
}

TEST_F(ScreenWiring, ButtonsCallAMemberOrACallableWhileTheirScreenLives) {
    GameObject* root = ScreenTemplate::instantiate("ui/Popup");
    ASSERT_NE(root, nullptr);
    auto* panel = root->addComponent<Popup>();
    EXPECT_NE(bindButton(*panel, "Panel/okBtn", &Popup::onOk), nullptr);
    // The callable captures a plain pointer to the panel, so it must never run after the panel is
    // gone. The empty onClick lists checked below cover that.
    EXPECT_NE(bindButton(*panel, "Panel/cancelBtn", [panel] { ++panel->cancels; }), nullptr);
    tap(root->find("Panel/okBtn"));
    tap(root->find("Panel/cancelBtn"));
    tap(root->find("Panel/okBtn"));
    EXPECT_EQ(panel->oks, 2);
    EXPECT_EQ(panel->cancels, 1);

    // Destroys the component alone. The root object and its buttons stay, so their onClick lists
    // can still be inspected.
    engine.destroy(panel);
    engine.step();
    for (const char* path : {"Panel/okBtn", "Panel/cancelBtn"})
        EXPECT_EQ(root->find(path)->getComponent<UiButton>()->onClick.size(), 0u) << path;
}

TEST_F(ScreenWiring, AMissingButtonIsALoggedErrorNamingItsPath) {
    auto* panel = ScreenTemplate::open<Popup>("ui/Popup", PanelEntrance::None);
    ASSERT_NE(panel, nullptr);
    // Capturing starts after the screen has opened, so the two errors counted below come from the
    // two bindings alone.
    test::LogCapture log;
    EXPECT_EQ(bindButton(*panel, "Panel/closeBtn", &Popup::onOk), nullptr);
    EXPECT_EQ(bindButton(*panel, "Panel", &Popup::onOk), nullptr) << "not a button";
    EXPECT_TRUE(log.hasError("Panel/closeBtn"));
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(ScreenWiring, AScreenOpensWithItsTextsBoundAndItsPanelsEntrance) {
    struct Case {
        PanelEntrance entrance;
        bool zooms;
        bool slides;
    };
    for (const Case c :
         {Case{PanelEntrance::None, false, false}, Case{PanelEntrance::Zoom, true, false},
          Case{PanelEntrance::Slide, false, true}}) {
        // The three popups exist side by side under one name, so each check starts from its own
        // screen object instead of searching the engine by path.
        auto* screen = ScreenTemplate::open<Popup>("ui/Popup", c.entrance);
        ASSERT_NE(screen, nullptr);
        const GameObject* panel = screen->gameObject().find("Panel");
        EXPECT_EQ(panel->getComponent<UIZoomEffect>() != nullptr, c.zooms);
        EXPECT_EQ(panel->getComponent<UISlideEffect>() != nullptr, c.slides);
        EXPECT_NE(screen->gameObject().find("Panel/title")->getComponent<TText>(), nullptr);
    }
    test::LogCapture log;
    EXPECT_EQ(ScreenTemplate::open<Popup>("ui/NoSuchScreen", PanelEntrance::Zoom), nullptr);
    EXPECT_FALSE(log.errors.empty());
}

}  // namespace
}  // namespace brv
