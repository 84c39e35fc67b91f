/*
 * Waits on a condition whose lambda owns a shared_ptr, then destroys the waiting object and reads
 * the pointer's use count. A count of 1 means only the test's own pointer is left, so no copy was
 * leaked by the routine or the condition.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {
namespace {

struct Waiter : Component {
    int* done;
    explicit Waiter(int* d) : done(d) {}
    Routine run(std::shared_ptr<int> flag) {
        auto ready = [flag] { return *flag == 2; };
        co_await until(ready);
        ++*done;
    }
};

// The condition's captures stay alive, and are released once, across the wait.
TEST(RoutineUntil, AConditionWithCapturesWaitsAndReleasesThemOnce) {
    Engine engine;
    int done = 0;
    auto flag = std::make_shared<int>(1);
    auto* w = engine.createObject("w")->addComponent<Waiter>(&done);
    w->startRoutine(w->run(flag));
    engine.runFrames(3);
    EXPECT_EQ(done, 0);
    *flag = 2;
    engine.runFrames(2);
    EXPECT_EQ(done, 1);
    engine.destroy(&w->gameObject());
    engine.step();
    EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
}  // namespace brv
