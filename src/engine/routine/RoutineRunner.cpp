/*
 * Keeps the started routines and resumes each one when the wait stored in its innermost coroutine
 * is due. A new routine runs at once up to its first suspension; after that, one of three passes
 * picks it up, and timed, frame and condition waits share the first. Stopping only marks an entry;
 * compact() destroys marked entries and those whose owner has died, and does so only while no
 * routine is running.
 */
#include "engine/routine/RoutineRunner.hpp"

#include <algorithm>

#include "engine/core/Clock.hpp"
#include "engine/core/Component.hpp"

namespace brv {

RoutineRunner::~RoutineRunner() { clear(); }

int RoutineRunner::start(const Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->ownerLife = LifeWatch(owner);
    entry->top = std::move(routine);
    entry->leaf = entry->top.handle();
    // Awaiting a child, or finishing one, writes the new innermost routine through this pointer.
    // Entries are held by unique_ptr so that this address stays valid when entries_ grows.
    entry->top.handle().promise().leaf = &entry->leaf;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    resume(e);
    // Ids begin at 1, which leaves 0 to mean that there is nothing left to stop.
    return e.finished ? 0 : e.id;
}

void RoutineRunner::stop(int id) {
    for (auto& e : entries_)
        if (e->id == id) e->finished = true;
    compact();
}

void RoutineRunner::stopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->finished = true;
    compact();
}

void RoutineRunner::clear() {
    for (auto& e : entries_) e->finished = true;
    compact();
}

size_t RoutineRunner::running() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return !e->finished && e->ownerLife.alive(); });
}

bool RoutineRunner::due(const Entry& e, RoutineWait::Kind pass) const {
    const RoutineWait& w = e.leaf.promise().wait;
    using K = RoutineWait::Kind;
    switch (w.kind) {
        case K::None:
            return pass == K::GameSeconds;
        case K::GameSeconds:
            // seconds(2) begun at time 10 is due in the first timed pass where time has reached
            // 12.
            return pass == K::GameSeconds && clock_.time - w.since >= w.seconds;
        case K::RealSeconds:
            return pass == K::GameSeconds && clock_.unscaledTime - w.since >= w.seconds;
        case K::Frames:
            return pass == K::GameSeconds && clock_.frameCount - w.sinceFrame >= w.frames;
        case K::Until:
            return pass == K::GameSeconds && (!w.until || w.until());
        case K::EndOfFrame:
            return pass == K::EndOfFrame;
        case K::FixedStep:
            return pass == K::FixedStep;
    }
    return false;
}

void RoutineRunner::resume(Entry& e) {
    ++depth_;
    // Cleared before resuming, because the routine records its next wait while it runs; clearing
    // afterwards would wipe that out.
    e.leaf.promise().wait = {};
    e.leaf.resume();
    // The leaf is read again here, since the run may have moved it to a child or back to a parent.
    if (e.top.done() || e.leaf.promise().failed) e.finished = true;
    --depth_;
}

void RoutineRunner::pass(RoutineWait::Kind kind) {
    // Routines started during the pass wait for the next one: walk the entries present now.
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.finished) continue;
        if (!e.ownerLife.alive()) {
            e.finished = true;
            continue;
        }
        if (due(e, kind)) resume(e);
    }
    compact();
}

void RoutineRunner::compact() {
    if (depth_ > 0) return;  // a routine is running: its frame must stay until it suspends
    // Dead entries leave the list before any frame is destroyed, so a destructor that calls
    // start() or stop() meets no empty slots in entries_.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& e : entries_)
        if (e->finished || !e->ownerLife.alive()) dead.push_back(std::move(e));
    std::erase_if(entries_, [](const auto& e) { return !e; });
    dead.clear();  // destroying the frames may run destructors that start or stop routines
}

void RoutineRunner::resumeTimed() { pass(RoutineWait::Kind::GameSeconds); }
void RoutineRunner::resumeEndOfFrame() { pass(RoutineWait::Kind::EndOfFrame); }
void RoutineRunner::resumeFixed() { pass(RoutineWait::Kind::FixedStep); }

}  // namespace brv
