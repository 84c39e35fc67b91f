#pragma once
// Holds the running routines of every component and resumes them in their pass of the frame.

#include <memory>
#include <vector>

#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class Component;
struct Clock;

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();

    // Starts the routine for its owner (null: owned by nobody, runs until done) and runs its
    // first step at once. Returns an id for stop(), or 0 when it already finished.
    int start(const Component* owner, Routine routine);
    void stop(int id);
    void stopAll(const Component* owner);
    void clear();
    size_t running() const;

    // The engine's passes.
    void resumeTimed();
    void resumeEndOfFrame();
    void resumeFixed();

private:
    struct Entry {
        int id = 0;
        const Component* owner = nullptr;
        LifeWatch ownerLife;
        Routine top;
        Routine::Handle leaf;
        bool finished = false;
    };
    bool due(const Entry& e, RoutineWait::Kind pass) const;
    void resume(Entry& e);
    void pass(RoutineWait::Kind kind);
    void compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace brv
