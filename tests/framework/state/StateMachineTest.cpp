/*
 * Exercises state machines, flow tables and the timed, sequenced, parallel and typed state
 * commands on one engine object. A machine runs one main state plus any number of side commands,
 * and it asks its container for the next step when the state ends by itself. Replacing a state
 * fails the old one without asking the container. Composite commands follow their children through
 * finish notifications, so the tests end children by hand and then look at the parent. Time
 * advances in steps of 0.125 s, which makes the expected start and end times exact.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.hpp"
#include "framework/state/ParallelStateCommand.hpp"
#include "framework/state/StateCommandSequencer.hpp"
#include "framework/state/StateFlow.hpp"
#include "framework/state/StateWithTypeCommand.hpp"
#include "framework/state/TimeCommand.hpp"
#include "support/ExpectLog.hpp"

namespace brv::fwtest {

// Three empty states that do not finish by themselves, so a test decides when each one ends. They
// differ only in class, which is what the flow table looks at.
class Idle : public StateCommand {};
class Busy : public StateCommand {};
class Done : public StateCommand {};

// Notes the frame in which it started.
class Stamp : public StateCommand {
public:
    // Shared by all instances and cleared in SetUp, so its size tells how many steps have started
    // in the current test.
    static inline std::vector<double> startedAt;

protected:
    void OnStart(const CommandArgs&) override { startedAt.push_back(engine().clock().time); }
};

struct Model {
    int value = 3;
};

class WithModel : public StateWithTypeCommand<Model> {
public:
    static inline int seen = 0;
    static inline int releasedWithModel = 0;

protected:
    void OnStart(const CommandArgs& args) override {
        // The base start runs first, because Controller() is read right after it and depends on
        // the arguments it receives.
        StateWithTypeCommand<Model>::OnStart(args);
        // -1 marks a start without a controller, which keeps it apart from a start that has not
        // happened and from a real value.
        seen = Controller() ? Controller()->value : -1;
    }
    void OnReleaseResourcesWithModel() override { ++releasedWithModel; }
};

// A container that remembers what the machine handed back.
struct Host : IStateMachineContainer {
    explicit Host(GameObject& object) : object(object) {}
    void Next(StateCommand* previous) override {
        nexts.push_back(previous);
        // Reads the machine from inside the callback, so machine must be set before a state can
        // end.
        stateDuringNext = machine->State();
    }
    GameObject& HostObject() override { return object; }
    GameObject& object;
    // Set after construction, because the machine itself needs the container in its constructor.
    StateMachine* machine = nullptr;
    std::vector<StateCommand*> nexts;
    // A non-null marker that is compared but never dereferenced. Finding nullptr later proves that
    // Next ran and saw no current state.
    StateCommand* stateDuringNext = reinterpret_cast<StateCommand*>(1);
};

struct StateMachineTest : ::testing::Test {
    Engine engine;
    GameObject* object = nullptr;
    void SetUp() override {
        Stamp::startedAt.clear();
        object = engine.createObject("machine");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.125f);
    }
};

TEST_F(StateMachineTest, ApplyingAStateFailsTheOldOneAndItsSideCommandsWithoutNext) {
    Host host(*object);
    StateMachine machine(host);
    host.machine = &machine;
    int changes = 0;
    machine.Changed.connect([&](StateMachine& m) {
        ++changes;
        EXPECT_EQ(&m, &machine);
    });
    StateCommand* idle = machine.ApplyState<Idle>();
    StateCommand* side = machine.Execute(ClassInfo::of<Busy>());
    frames(1);
    EXPECT_EQ(machine.sideCommandCount(), 1u);

    StateCommand* busy = machine.ApplyState<Busy>();
    EXPECT_EQ(machine.State(), busy);
    EXPECT_TRUE(idle->IsFinishing());
    EXPECT_FALSE(idle->FinishedWithSuccess());
    EXPECT_TRUE(side->IsFinishing());
    EXPECT_EQ(machine.sideCommandCount(), 0u);
    EXPECT_TRUE(host.nexts.empty());
    // Only the two ApplyState calls count as changes; starting the side command does not.
    EXPECT_EQ(changes, 2);
    // The class is checked before the running state is ended, so a refused change has no effect.
    EXPECT_THROW(machine.ApplyState(ClassInfo::of<ZGCommand<>>()), FrameworkError);
    EXPECT_EQ(machine.State(), busy) << "a refused class leaves the state running";
    EXPECT_EQ(changes, 2);

    // Makes ending the old state throw. The error must reach the caller of ApplyState, but only
    // after the new state is in place.
    busy->AsyncToken().AddResponder(Responder<StateCommand>(
        [](StateCommand*) {}, [](StateCommand*) { throw std::runtime_error("handler broke"); }));
    EXPECT_THROW(machine.ApplyState<Done>(), std::runtime_error);
    EXPECT_NE(dynamic_cast<Done*>(machine.State()), nullptr) << "the change still happened";
    EXPECT_EQ(changes, 3);
}

TEST_F(StateMachineTest, AStateThatEndsByItselfStopsTheSideCommandsThenAsksNext) {
    Host host(*object);
    StateMachine machine(host);
    host.machine = &machine;
    StateCommand* state = machine.ApplyState<Idle>();
    StateCommand* side = machine.Execute(ClassInfo::of<Busy>());
    frames(1);
    state->Terminate(true);
    EXPECT_TRUE(side->IsFinishing());
    ASSERT_EQ(host.nexts.size(), 1u);
    EXPECT_EQ(host.nexts[0], state);
    // The ended state is cleared before the container is asked, so Next may apply a new state
    // straight away.
    EXPECT_EQ(host.stateDuringNext, nullptr);
    // Side commands can be started while there is no main state.
    side = machine.Execute(ClassInfo::of<Busy>());
    side->Terminate(true);
    EXPECT_EQ(machine.sideCommandCount(), 0u) << "a finished side command is forgotten";
}

TEST_F(StateMachineTest, AFlowFollowsItsRowsByExactClassAndEndsWithoutOne) {
    struct Outer : IStateMachineContainer {
        explicit Outer(GameObject& o) : object(o) {}
        void Next(StateCommand*) override {}
        GameObject& HostObject() override { return object; }
        GameObject& object;
    } outer(*object);
    StateMachine* machinePtr = nullptr;
    // Flow and machine refer to each other. The flow is declared first and so built first, which
    // means its constructor may store the reference to the machine but not use it yet.
    struct Owner {
        Owner(Outer& outer) : flow(outer, machine), machine(flow) {}
        StateFlow flow;
        StateMachine machine;
    } owner(outer);
    machinePtr = &owner.machine;
    // A row reads: state, next on success, next on failure. Idle leads to Busy or, when it fails,
    // to Done.
    owner.flow.Add({&ClassInfo::of<Idle>(), &ClassInfo::of<Busy>(), &ClassInfo::of<Done>()});
    owner.flow.Add({&ClassInfo::of<Busy>(), &ClassInfo::of<Idle>()});

    machinePtr->ApplyState<Idle>();
    frames(1);
    machinePtr->State()->Terminate(false);
    ASSERT_NE(dynamic_cast<Done*>(machinePtr->State()), nullptr) << "failure row";
    frames(1);
    // Applied by hand from Done, so the table is not consulted for this change.
    machinePtr->ApplyState<Busy>();
    machinePtr->State()->Terminate(false);
    StateCommand* idle = machinePtr->State();
    ASSERT_NE(dynamic_cast<Idle*>(idle), nullptr) << "one class serves both outcomes";
    // Done has no row, so the machine is left without a state.
    machinePtr->ApplyState<Done>()->Terminate(true);
    EXPECT_EQ(machinePtr->State(), nullptr) << "no row: the flow ends";
}

TEST_F(StateMachineTest, ATimedWaitEndsStrictlyAfterItsDelay) {
    // The delay counts from the first frame, at 0.125 s. The end must be later than 1.125 s, so
    // the tenth frame, at 1.25 s, is the first that qualifies.
    auto* wait = ZGCommand<>::ExecuteOn<TimeCommand>(*object, {1.0});
    frames(1);  // first frame at t = 0.125
    frames(8);  // t = 1.125: not strictly later than 0.125 + 1
    EXPECT_FALSE(wait->IsFinishing());
    frames(1);
    EXPECT_TRUE(wait->FinishedWithSuccess());

    test::LogCapture log;
    // A string is no delay, so the start throws. The error is logged by the engine frame and does
    // not reach the test.
    auto* broken = ZGCommand<>::ExecuteOn<TimeCommand>(*object, {std::string("soon")});
    frames(20);
    EXPECT_TRUE(log.hasError("not a number"));
    EXPECT_TRUE(broken->IsRunning()) << "a failed start leaves the command running";
}

TEST_F(StateMachineTest, ASequenceRunsItsStepsAfterTheirDelaysAndStallsOnAFailure) {
    // Each entry holds a class, the delay before it starts and, optionally, the arguments for its
    // command.
    std::vector<SequencedCommand> steps{{&ClassInfo::of<Stamp>(), 1.0f},
                                        {&ClassInfo::of<Stamp>(), 0.0f, {7}}};
    auto* sequence = ZGCommand<>::ExecuteOn<StateCommandSequencer>(*object, {steps});
    frames(1);
    double begun = engine.clock().time;
    // Twelve frames are 1.5 s, enough for the first delay, but the second step must still wait for
    // the first to finish.
    frames(12);
    ASSERT_EQ(Stamp::startedAt.size(), 1u);
    EXPECT_GT(Stamp::startedAt[0], begun + 1.0);
    EXPECT_LT(Stamp::startedAt[0], begun + 1.5);
    auto stamps = object->getComponents<Stamp>();
    stamps[0]->Terminate(true);
    frames(4);
    ASSERT_EQ(Stamp::startedAt.size(), 2u) << "a zero delay still waits a few frames";
    EXPECT_FALSE(sequence->IsFinishing());
    // The first Stamp may still be attached, since finished commands are removed only after a
    // second; back() picks the newer one.
    object->getComponents<Stamp>().back()->Terminate(true);
    EXPECT_TRUE(sequence->FinishedWithSuccess());

    auto* stalled = ZGCommand<>::ExecuteOn<StateCommandSequencer>(*object, {steps});
    frames(12);
    Stamp* first = object->getComponents<Stamp>().back();
    first->Terminate(false);
    frames(20);
    // Two starts belong to the first sequence and one to this one. The failed step neither leads
    // to the next nor finishes the sequence.
    EXPECT_EQ(Stamp::startedAt.size(), 3u);
    EXPECT_FALSE(stalled->IsFinishing());
}

TEST_F(StateMachineTest, AParallelWaitSucceedsOnceWhenItsLastChildSucceeds) {
    std::vector<StateCommand*> children;
    CommandArgs args;
    for (int i = 0; i < 3; ++i) {
        children.push_back(ZGCommand<>::ExecuteOn<Idle>(*object));
        args.emplace_back(children.back());
    }
    auto* parallel = ZGCommand<>::ExecuteOn<ParallelStateCommand>(*object, args);
    int successes = 0;
    parallel->AsyncToken().AddResponder(
        Responder<StateCommand>([&](StateCommand*) { ++successes; }));
    // Lets the wait start before any of its children finish.
    frames(1);
    children[0]->Terminate(true);
    // The children end in the order 0, 2, 1, so success cannot depend on the last one in the list.
    children[2]->Terminate(true);
    EXPECT_FALSE(parallel->IsFinishing());
    children[1]->Terminate(true);
    EXPECT_EQ(successes, 1);

    auto* other = ZGCommand<>::ExecuteOn<Idle>(*object);
    // The cast hands the child over as a StateCommand*, the same type that the loop above puts
    // into its arguments.
    auto* waiting =
        ZGCommand<>::ExecuteOn<ParallelStateCommand>(*object, {static_cast<StateCommand*>(other)});
    frames(1);
    waiting->Terminate(false);
    EXPECT_TRUE(other->IsFinishing()) << "releasing the wait fails the children left";
}

TEST_F(StateMachineTest, ATypedStateKeepsItsControllerUntilReleased) {
    Model model;
    // The command receives the address of a local model, which therefore has to outlive it.
    auto* state = ZGCommand<>::ExecuteOn<WithModel>(*object, {&model});
    frames(1);
    EXPECT_EQ(WithModel::seen, 3);
    state->Terminate(true);
    EXPECT_EQ(WithModel::releasedWithModel, 1);
    ZGCommand<>::ExecuteOn<WithModel>(*object, {});
    frames(1);
    // The value was 3 before, so -1 proves that the second command started and found no
    // controller.
    EXPECT_EQ(WithModel::seen, -1);
}

}  // namespace brv::fwtest
