/*
 * Drives scene loading, controller start-up and the input blocker of UIManager. Controllers and
 * triggers append to one shared text as they start, so a single comparison checks both order and
 * count across objects. That text and the pointer to the waiting gate are static and outlive a
 * test, which is why SetUp resets them. Controllers start during engine frames, not on creation,
 * so the tests step the engine before they look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "framework/ui/UIManager.hpp"
#include "framework/ui/UISceneController.hpp"
#include "framework/ui/manager/UIManagerHandler.hpp"
#include "support/ExpectLog.hpp"

namespace brv::fwtest {

struct Story {
    static inline std::string text;
};

// Finishes when told; the one still waiting is kept for the test.
class Gate : public UIControllerTrigger<Gate> {
public:
    explicit Gate(std::string name) : name_(std::move(name)) {}
    // Points to the gate that started last. Finishing a gate does not clear it, so it changes only
    // when another one starts or SetUp runs.
    static inline Gate* waiting = nullptr;
    void OnControllerStart(UIController&) override {
        Story::text += name_ + ";";
        waiting = this;
    }

private:
    std::string name_;
};

class Tell : public UIControllerTrigger<Tell> {
public:
    // Throws without calling FinishTrigger, so the chain can go on only if the error itself counts
    // as the end of this trigger.
    void OnControllerStart(UIController&) override { throw std::runtime_error("tell broke"); }
};

// Works over either controller base. typeid(*this) yields the final class, so Hub is logged as
// brv.fwtest.Hub and not as Recording.
template <class Base>
class Recording : public Base {
protected:
    void OnStart() override { Story::text += ClassName::fromTypeInfo(typeid(*this)) + ":none;"; }
    // Chosen when arguments were handed over. The first must be an int, since any_cast throws on
    // another type; a load with {7} logs ":7;".
    void OnStart(const ControllerArgs& args) override {
        Story::text += ClassName::fromTypeInfo(typeid(*this)) + ":" +
                       std::to_string(std::any_cast<int>(args.at(0))) + ";";
    }
};

class Hub : public Recording<UISceneController> {
public:
    // Must equal the name passed to defineScene in the fixture, as that is how a load by class
    // finds its scene.
    static AttributeList Attributes() { return {std::make_shared<UISceneNameAttribute>("Hub")}; }
};
class Panel : public Recording<UIController> {};
// Carries no scene name, so loading by this class has to fail.
class Nameless : public Recording<UISceneController> {};
class Guarded : public Recording<UIController> {
public:
    static AttributeList Attributes() {
        // The order of the list is the order of the run: a gate that waits, a trigger that breaks,
        // then a second gate that proves the chain went on.
        return {std::make_shared<Gate>("first"), std::make_shared<Tell>(),
                std::make_shared<Gate>("second")};
    }

protected:
    void OnAfterStart() override { Story::text += "after;"; }
};

struct PanelStrategy : UIControllerStrategyTyped<Panel> {};
struct PanelHandler : UIManagerHandler, UIControllerStrategyFactory {
    // The handler is its own factory, so it must live as long as strategies are being asked for.
    UIControllerStrategyFactory* GetStrategyFactory() override { return this; }
    std::unique_ptr<UIControllerStrategy> CreateStrategy(UIController& c) override {
        // Null means that this factory has no strategy for the controller, which then goes without
        // one.
        if (!dynamic_cast<Panel*>(&c)) return nullptr;
        return std::make_unique<PanelStrategy>();
    }
};

struct UIManagerTest : ::testing::Test {
    Engine engine;
    MemoryUiBackend* ui = nullptr;
    void SetUp() override {
        Story::text.clear();
        Gate::waiting = nullptr;
        auto backend = std::make_unique<MemoryUiBackend>();
        ui = backend.get();
        // A button of 100 by 100, so that the point (50, 50) used by the blocker test falls inside
        // it.
        ui->addTemplate("Hud", {.name = "hud",
                                .kinds = {UiKind::Button},
                                .properties = {{"width", 100.0}, {"height", 100.0}}});
        engine.setUi(std::move(backend));
        engine.defineScene("Hub", [](Engine& e) {
            GameObject* root = e.createObject("hub");
            // Hub is added ahead of Panel and starts first, which makes it the one to receive the
            // load arguments.
            root->addComponent<Hub>();
            root->addComponent<Panel>();
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

TEST_F(UIManagerTest, FirstControllerOfALoadedSceneGetsTheArguments) {
    int loaded = 0;
    UIManager::SceneLoaded().connect([&] { ++loaded; });
    auto load = UIManager::Load(ClassInfo::of<Hub>(), {7});
    frames(3);
    EXPECT_TRUE(load->done);
    // The 7 goes to the first controller alone; the second starts without arguments.
    EXPECT_EQ(Story::text, "brv.fwtest.Hub:7;brv.fwtest.Panel:none;");
    auto* hub = engine.findObjectOfType<Hub>();
    EXPECT_EQ(UIManager::CurrentSceneController(), hub);
    EXPECT_EQ(UIManager::CurrentSceneType(), &ClassInfo::of<Hub>());
    EXPECT_EQ(UIManager::Controllers().size(), 2u);
    EXPECT_EQ(loaded, 1);
    // A new request forgets the current controller at once.
    UIController::LoadScene<Hub>();
    EXPECT_EQ(UIManager::CurrentSceneController(), nullptr);
}

TEST_F(UIManagerTest, ClassWithoutASceneNameRaisesAndLeavesItsArguments) {
    try {
        UIManager::Load(ClassInfo::of<Nameless>(), {3});
        // Reached only if Load returns; without it a missing exception would pass unnoticed here.
        FAIL() << "no error raised";
    } catch (const FrameworkError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Scene name for type brv.fwtest.Nameless not defined. Use UISceneNameAttribute");
    }
    // The arguments of the failed load were already stored when it threw, so the next controller
    // to start, though unrelated, receives the 3.
    engine.createObject("late")->addComponent<Panel>();
    frames(1);
    EXPECT_EQ(Story::text, "brv.fwtest.Panel:3;");
}

TEST_F(UIManagerTest, TriggersRunOneAfterAnotherBeforeTheStart) {
    ClassInfo::of<Guarded>();
    test::LogCapture log;
    auto* guarded = engine.createObject("guarded")->addComponent<Guarded>();
    frames(2);
    EXPECT_EQ(Story::text, "first;");
    // Kept because waiting moves on to the second gate as soon as this one finishes.
    Gate* first = Gate::waiting;
    // The rest of the chain runs inside this call: the broken trigger is passed over and the
    // second gate starts, with no frame needed.
    first->FinishTrigger();
    EXPECT_EQ(Story::text, "first;second;");  // the failing trigger is logged and passed
    EXPECT_TRUE(log.hasError("tell broke"));
    first->FinishTrigger();  // a second notice changes nothing
    EXPECT_FALSE(guarded->StartFinished());
    // The last trigger ends, so OnStart and then OnAfterStart follow within the same call.
    Gate::waiting->FinishTrigger();
    EXPECT_EQ(Story::text, "first;second;brv.fwtest.Guarded:none;after;");
    // A second controller of the class runs its own copies from the beginning.
    engine.createObject("again")->addComponent<Guarded>();
    frames(1);
    EXPECT_NE(Gate::waiting, first);
    EXPECT_EQ(Story::text, "first;second;brv.fwtest.Guarded:none;after;first;");
}

TEST_F(UIManagerTest, HandlersSupplyStrategies) {
    // Registered before the controllers exist, so that the factory can be asked when they start.
    UIManager::AddHandler(std::make_shared<PanelHandler>());
    GameObject* root = engine.createObject("root");
    auto* panel = root->addComponent<Panel>();
    auto* hub = root->addComponent<Hub>();
    frames(1);
    ASSERT_NE(panel->Strategy(), nullptr);
    EXPECT_EQ(&static_cast<PanelStrategy*>(panel->Strategy())->Controller(), panel);
    EXPECT_EQ(hub->Strategy(), nullptr);
    // SetController takes any controller; the type is checked when Controller() is read, so the
    // wrong pairing with a Hub shows up there.
    PanelStrategy stray;
    stray.SetController(*hub);
    EXPECT_THROW(stray.Controller(), FrameworkError);
}

TEST_F(UIManagerTest, BlockerSwitchesTheSceneInputOffAndBack) {
    UIManager::ShowBlocker();  // no scene controller yet: nothing happens
    EXPECT_FALSE(engine.input().blocked());
    engine.createObject("screen")->addComponent<Hub>();
    GameObject* hud = UiElement::instantiate("Hud");
    frames(1);
    ASSERT_TRUE(ui->hitsInteractive({50, 50}));
    UIManager::ShowBlocker();
    EXPECT_FALSE(ui->hitsInteractive({50, 50}));
    EXPECT_TRUE(engine.input().blocked());
    // Created while the blocker is up: it too must be switched off by the next frame, and
    // HideBlocker must free it along with the older one.
    GameObject* later = UiElement::instantiate("Hud");
    frames(1);
    EXPECT_FALSE(later->getComponent<UiElement>()->interactable());
    UIManager::HideBlocker();
    EXPECT_TRUE(ui->hitsInteractive({50, 50}));
    EXPECT_TRUE(hud->getComponent<UiElement>()->interactable());
    EXPECT_TRUE(later->getComponent<UiElement>()->interactable());
    EXPECT_FALSE(engine.input().blocked());
}

TEST_F(UIManagerTest, DestroyedControllersLeaveTheStack) {
    GameObject* root = engine.createObject("root");
    root->addComponent<Hub>();
    auto* panel = root->addComponent<Panel>();
    frames(1);
    // Removes just this component. The object and its Hub stay, so the scene controller must
    // remain as the single entry.
    engine.destroy(panel);
    frames(1);
    ASSERT_EQ(UIManager::Controllers().size(), 1u);
    EXPECT_EQ(UIManager::Controllers()[0], UIManager::CurrentSceneController());
}

}  // namespace brv::fwtest
