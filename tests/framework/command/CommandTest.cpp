/*
 * Drives framework commands through a real Engine and checks when they start, update, finish,
 * release and disappear. Probe commands append each lifecycle step to one shared string, so a test
 * can compare the whole order of events at once. Starting a command only creates it: its triggers
 * and start run in the next engine frame, which is why tests call frames() before they look at the
 * string. Finishing fires the responders, releases a started command at once and destroys it about
 * one game second later. Further tests cover where Execute places a command, when an existing one
 * is reused and which classes are refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.hpp"
#include "framework/behaviour/ZGSingleton.hpp"
#include "framework/state/StateCommand.hpp"
#include "framework/ui/UISceneController.hpp"
#include "support/ExpectLog.hpp"

namespace brv::fwtest {

// What the probe commands went through, in order.
struct Journal {
    // Static, so it outlives the commands that write to it and can still be read after they are
    // destroyed. SetUp clears it, because otherwise entries would carry over from test to test.
    static inline std::string text;
};

// Records its start, updates and release. The using-declaration makes FinishCommand public, so
// tests could also end the command directly.
class Probe : public ZGCommand<Probe> {
public:
    // May be set after ExecuteOn returns, because OnStart does not run before the next frame.
    bool finishInStart = false;
    using ZGCommand<Probe>::FinishCommand;

protected:
    void OnStart(const CommandArgs& args) override {
        // The argument count is part of the entry: {1, 2} gives "start2;" and no arguments give
        // "start0;".
        Journal::text += "start" + std::to_string(args.size()) + ";";
        if (finishInStart) FinishCommand(true);
    }
    void OnUpdate() override { Journal::text += "update;"; }
    void OnReleaseResources() override { Journal::text += "release;"; }
};

// The attribute makes ExecuteOn and Execute hand back an unfinished instance instead of adding
// another.
class OnlyOne : public StateCommand {
public:
    static AttributeList Attributes() { return {std::make_shared<SingletoneAttribute>()}; }
};

// Declares no attributes, so it shows the defaults: application scope, and a new instance for each
// call.
class AppWide : public StateCommand {};

class OnScreen : public StateCommand {
public:
    static AttributeList Attributes() { return {std::make_shared<ZGCommandScopeSceneAttribute>()}; }
};

class NotACommand : public Component {};

// A trigger that notes its word and the argument count, or throws when built with an empty word.
// One class thus serves as both the working and the failing trigger.
class Shout : public ZGCommandTriggerAttribute {
public:
    explicit Shout(std::string word) : word_(std::move(word)) {}
    void OnCommandStart(ZGCommand<>&, const CommandArgs& args) const override {
        if (word_.empty()) throw std::runtime_error("trigger broke");
        Journal::text += word_ + std::to_string(args.size()) + ";";
    }

private:
    std::string word_;
};

class Triggered : public StateCommand {
public:
    static AttributeList Attributes() {
        // The failing trigger comes first on purpose: "hey" in the journal then proves that the
        // error stopped neither the next trigger nor the start.
        return {std::make_shared<Shout>(""), std::make_shared<Shout>("hey")};
    }

protected:
    void OnStart(const CommandArgs&) override { Journal::text += "start;"; }
};

struct CommandTest : ::testing::Test {
    Engine engine;
    GameObject* host = nullptr;
    void SetUp() override {
        Journal::text.clear();
        // An empty scene is enough, since the tests load it only to see what survives the change.
        engine.defineScene("Other", [](Engine&) {});
        host = engine.createObject("host");
    }
    void frames(int n) {
        // A step of 0.125 s is exact in binary, so eight frames add up to exactly one game second
        // without rounding.
        for (int i = 0; i < n; ++i) engine.step(0.125f);
    }
};

TEST_F(CommandTest, RunsFromItsFirstFrameFinishesOnceAndGoesASecondLater) {
    Probe* probe = ZGCommand<>::ExecuteOn<Probe>(*host, {1, 2});
    int successes = 0;
    probe->AsyncToken().AddResponder(Responder<Probe>([&](Probe*) { ++successes; }));
    EXPECT_FALSE(probe->IsRunning());
    EXPECT_EQ(Journal::text, "") << "nothing runs inside the starting call";
    // The first frame both starts and updates the command, the second only updates it, hence one
    // start and two updates.
    frames(2);
    EXPECT_TRUE(probe->IsRunning());
    EXPECT_EQ(Journal::text, "start2;update;update;");

    // A handle turns false when its target is destroyed, whereas the raw pointer would dangle and
    // could not be tested.
    Handle<Probe> watch(probe);
    probe->Terminate(true);
    // The second call has the opposite outcome, so a command that accepted it would no longer
    // report success below.
    probe->Terminate(false);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(probe->FinishedWithSuccess());
    EXPECT_TRUE(probe->IsFinishing());
    frames(7);  // 0.875 s
    ASSERT_TRUE(watch);
    // Nine frames make 1.125 s since the finish, just past the one-second mark that the seven
    // frames stayed below.
    frames(2);
    EXPECT_FALSE(watch) << "destroyed a game second after the finish";
    EXPECT_EQ(Journal::text, "start2;update;update;release;");
    EXPECT_NE(engine.find("host"), nullptr) << "a target command leaves its object";
}

TEST_F(CommandTest, FinishedInsideItsStartIsReleasedAtOnceAndNeverUpdates) {
    Probe* probe = ZGCommand<>::ExecuteOn<Probe>(*host);
    // Has to happen before the first frame, in which OnStart reads the flag.
    probe->finishInStart = true;
    frames(1);
    EXPECT_EQ(Journal::text, "start0;release;");
    frames(3);
    EXPECT_EQ(Journal::text, "start0;release;");
}

// Release is paired with start: a command ended before its first frame has nothing to release, yet
// its responders still hear the failure.
TEST_F(CommandTest, FinishedBeforeItsFirstFrameFiresButNeverStartsOrReleases) {
    Probe* probe = ZGCommand<>::ExecuteOn<Probe>(*host);
    int failures = 0;
    probe->AsyncToken().AddResponder(Responder<Probe>([](Probe*) {}, [&](Probe*) { ++failures; }));
    probe->Terminate(false);
    frames(10);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Journal::text, "");
}

TEST_F(CommandTest, AFailingFaultHandlerStillReleasesAndDestroysTheCommand) {
    Probe* probe = ZGCommand<>::ExecuteOn<Probe>(*host);
    frames(1);
    // The success handler does nothing and the failure handler throws, so the exception leaves
    // from inside Terminate.
    probe->AsyncToken().AddResponder(
        Responder<Probe>([](Probe*) {}, [](Probe*) { throw std::runtime_error("handler broke"); }));
    Handle<Probe> watch(probe);
    EXPECT_THROW(probe->Terminate(false), std::runtime_error) << "the error reaches the caller";
    // The firing state must be reset even when a responder throws, and the release must still
    // follow.
    EXPECT_FALSE(probe->AsyncToken().firing());
    EXPECT_EQ(Journal::text, "start0;update;release;");
    frames(9);
    EXPECT_FALSE(watch);
}

TEST_F(CommandTest, ADestroyedCommandIsReleasedWithoutFiringButNotAtQuit) {
    Probe* probe = ZGCommand<>::ExecuteOn<Probe>(*host);
    int fired = 0;
    probe->AsyncToken().AddResponder(
        Responder<Probe>([&](Probe*) { ++fired; }, [&](Probe*) { ++fired; }));
    frames(1);
    engine.destroy(host);
    // Destruction is deferred: in this frame the command still gets one more update and is then
    // released, which accounts for the second "update;" below.
    frames(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Journal::text, "start0;update;update;release;");

    // Starts a clean record for the quit half, where the missing "release;" is the point.
    Journal::text.clear();
    ZGCommand<>::ExecuteOn<Probe>(*engine.createObject("other"));
    frames(1);
    engine.quit();
    EXPECT_EQ(Journal::text, "start0;update;");
}

TEST_F(CommandTest, ASingleInstanceClassReusesItsRunningCommandUntilItFinishes) {
    auto* first = ZGCommand<>::ExecuteOn<OnlyOne>(*host);
    EXPECT_EQ(ZGCommand<>::ExecuteOn<OnlyOne>(*host), first);
    EXPECT_EQ(ZGCommand<>::Execute<OnlyOne>(), first) << "Execute searches every object";
    EXPECT_EQ(host->getComponents<OnlyOne>().size(), 1u);
    // No frame has run, so the finished command is still attached to the host. The next call must
    // therefore skip it because it is finished, not because it is gone.
    first->Terminate(true);
    auto* second = ZGCommand<>::ExecuteOn<OnlyOne>(*host);
    EXPECT_NE(second, first);
    auto* a = ZGCommand<>::ExecuteOn<AppWide>(*host);
    EXPECT_NE(ZGCommand<>::ExecuteOn<AppWide>(*host), a) << "other classes always add";
}

TEST_F(CommandTest, ApplicationCommandsGetTheirOwnObjectUnderTheRoot) {
    AppWide* command = ZGCommand<>::Execute<AppWide>();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Scope, CommandScope::Application);
    // Taken while the command is alive. The object belongs to this command alone, so it goes away
    // together with it.
    GameObject& own = command->gameObject();
    EXPECT_EQ(own.name(), "AppWide");
    EXPECT_EQ(own.parent(), ZGSingleton<>::GetRootObject());
    engine.loadScene("Other");
    frames(1);
    Handle<GameObject> watch(&own);
    ASSERT_TRUE(watch) << "it survives scene loads";
    command->Terminate(true);
    frames(9);
    EXPECT_FALSE(watch) << "finishing destroys the whole object";
}

TEST_F(CommandTest, SceneCommandsNeedARegisteredSceneController) {
    // Without a controller the answer is null rather than an exception, so callers of scene
    // commands have to check it.
    EXPECT_EQ(ZGCommand<>::Execute<OnScreen>(), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<OnScreen>().empty()) << "nothing is created";
    auto* controller = engine.createObject("screen")->addComponent<UISceneController>();
    frames(1);
    OnScreen* command = ZGCommand<>::Execute<OnScreen>();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Scope, CommandScope::Scene);
    // A scene command is added to the controller's object and gets none of its own, unlike an
    // application command.
    EXPECT_EQ(&command->gameObject(), &controller->gameObject());
}

// Three kinds of refusal: a component that is no command, a command that is not of the requested
// base, and an abstract class. The counts afterwards show that neither the host nor the root kept
// anything from the failed attempts.
TEST_F(CommandTest, AClassOfTheWrongKindIsRefusedAndAddsNothing) {
    EXPECT_THROW(ZGCommand<>::ExecuteOn(ClassInfo::of<NotACommand>(), *host), FrameworkError);
    EXPECT_THROW(ZGCommand<>::Execute<StateCommand>(ClassInfo::of<Probe>()), FrameworkError);
    EXPECT_THROW(ZGCommand<>::ExecuteOn(ClassInfo::of<ZGCommand<>>(), *host), FrameworkError)
        << "an abstract class cannot be made";
    EXPECT_EQ(host->components().size(), 0u);
    EXPECT_EQ(ZGSingleton<>::GetRootObject()->childCount(), 0u);
    StateCommand* state = ZGCommand<>::ExecuteStateCommand(ClassInfo::of<AppWide>());
    EXPECT_NE(dynamic_cast<AppWide*>(state), nullptr);
    EXPECT_EQ(state->gameObject().name(), "StateCommand") << "named after the class asked for";
}

TEST_F(CommandTest, TriggersRunBeforeTheStartAndAFailingOneIsLogged) {
    ZGCommand<>::ExecuteOn<Triggered>(*host, {5});
    // Capturing may begin after ExecuteOn because the triggers run in the first frame, not in the
    // starting call.
    test::LogCapture log;
    frames(1);
    EXPECT_EQ(Journal::text, "hey1;start;");
    EXPECT_TRUE(log.hasError("trigger broke"));
}

}  // namespace brv::fwtest
