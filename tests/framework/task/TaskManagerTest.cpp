/*
 * Exercises the task queue behind TaskManager: what starts, what waits and in which order, using
 * empty commands that end when a test calls Terminate on them. The fixture starts an engine,
 * fetches the manager and reads the running task from its state machine, apart from the waiting
 * ones in tasks(). Some task classes name the screens they may run on, and open() supplies a
 * screen and a frame so that the queue gets another chance to start them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "framework/task/TaskManager.hpp"
#include "framework/ui/UISceneController.hpp"
#include "support/ExpectLog.hpp"

namespace brv::fwtest {

class HubScreen : public UISceneController {};
class ShopScreen : public UISceneController {};

class Chore : public StateCommand {};
class OtherChore : public StateCommand {};
// Derives from Chore so that a test can tell an exact class match from an inherited one: a unique
// add accepts it while a Chore runs.
class LateChore : public Chore {};

class HubOnly : public StateCommand {
public:
    static AttributeList Attributes() {
        // The template argument names the class that owns these settings, and the list holds the
        // screens it may run on.
        return {TaskManagerSettings::For<HubOnly>({&ClassInfo::of<HubScreen>()})};
    }
};
// Inherits the function that declares the settings, but not the settings.
class HubOnlyChild : public HubOnly {};

class AnywhereButShop : public StateCommand {
public:
    static AttributeList Attributes() {
        // The first list is empty, so the second alone decides: every screen but the shop will do,
        // though some screen must exist.
        return {TaskManagerSettings::For<AnywhereButShop>({}, {&ClassInfo::of<ShopScreen>()})};
    }
};

struct TaskManagerTest : ::testing::Test {
    Engine engine;
    TaskManager* tasks = nullptr;
    void SetUp() override { tasks = TaskManager::Instance(); }
    // Read afresh on each call, because Terminate puts the next task in place before it returns.
    StateCommand* running() { return tasks->StateMachine.State(); }
    template <class Screen>
    void open() {
        engine.createObject("screen")->addComponent<Screen>();
        engine.step();
    }
};

TEST_F(TaskManagerTest, TasksRunOneAtATimeInTheOrderAdded) {
    tasks->Add<Chore>();
    tasks->Add<OtherChore>();
    tasks->Add<Chore>();
    ASSERT_NE(dynamic_cast<Chore*>(running()), nullptr);
    EXPECT_TRUE(tasks->IsBusy());
    // Of three tasks the first started at once, so two wait. The default priority is 100 with
    // nobody waiting and 101 behind one other.
    ASSERT_EQ(tasks->tasks().size(), 2u);
    EXPECT_EQ(tasks->tasks()[0].Priority, 100);
    EXPECT_EQ(tasks->tasks()[1].Priority, 101) << "the first had left the queue";
    EXPECT_EQ(&running()->gameObject(), &tasks->gameObject());

    engine.step();
    running()->Terminate(true);
    EXPECT_NE(dynamic_cast<OtherChore*>(running()), nullptr);
    running()->Terminate(false);
    EXPECT_NE(dynamic_cast<Chore*>(running()), nullptr) << "a failed task leads on too";
    running()->Terminate(true);
    EXPECT_FALSE(tasks->IsBusy());
}

TEST_F(TaskManagerTest, PrioritiesSortTheQueueAndUniqueAddsRefuseWhatRunsOrWaits) {
    tasks->Add<Chore>();  // runs, so the rest wait
    tasks->AddWithPriority<OtherChore>(5);
    tasks->AddWithPriority<OtherChore>(1);
    tasks->AddWithPriority<OtherChore>(3);
    std::vector<int> order;
    for (auto& t : tasks->tasks()) order.push_back(t.Priority);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5}));

    EXPECT_FALSE(tasks->AddUniqalWithPriority<OtherChore>(0)) << "one waits";
    EXPECT_FALSE(tasks->AddUniqalWithPriority<Chore>(0)) << "one runs";
    EXPECT_TRUE(tasks->AddUniqalWithPriority<LateChore>(0)) << "only exactly the class waits";
    // Three waiting OtherChore plus the accepted LateChore; the two refused adds left nothing
    // behind.
    EXPECT_EQ(tasks->tasks().size(), 4u);

    // Taken before Reset(), which clears the running state, and read again with no frame in
    // between.
    StateCommand* current = running();
    tasks->Reset();
    EXPECT_TRUE(current->IsFinishing());
    EXPECT_FALSE(tasks->IsBusy());
    EXPECT_TRUE(tasks->tasks().empty());
}

TEST_F(TaskManagerTest, ARestrictedTaskWaitsForAScreenThatAllowsIt) {
    tasks->Add<HubOnly>();
    tasks->Add<AnywhereButShop>();
    EXPECT_FALSE(tasks->IsBusy()) << "no screen is registered yet";
    ASSERT_EQ(tasks->tasks().size(), 2u);

    open<ShopScreen>();
    EXPECT_FALSE(tasks->IsBusy()) << "neither may run on the shop";
    EXPECT_EQ(tasks->tasks().size(), 2u) << "refused tasks are never dropped";

    open<HubScreen>();
    // Each refusal sent a task to the back: the second task now leads.
    ASSERT_NE(dynamic_cast<AnywhereButShop*>(running()), nullptr);
    // The hub screen is still registered, so HubOnly starts within this call, without another
    // frame.
    running()->Terminate(true);
    EXPECT_NE(dynamic_cast<HubOnly*>(running()), nullptr);
}

TEST_F(TaskManagerTest, SettingsBelongToTheClassThatDeclaresThem) {
    tasks->Add<HubOnlyChild>();
    EXPECT_NE(dynamic_cast<HubOnlyChild*>(running()), nullptr)
        << "a subclass runs anywhere, even with no screen";
}

}  // namespace brv::fwtest
