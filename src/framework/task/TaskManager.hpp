#pragma once
// Queues tasks (state command classes with their arguments and a priority) and runs them one
// at a time as the states of its own machine. A task restricted to some screens waits at the
// back of the queue while it may not run, and is tried again when the next scene controller
// registers or the next task is added. After a refusal nothing more is tried until then; each
// later try walks the queue once, until a task may run or the first refused one comes round
// again.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/behaviour/ZGSingleton.hpp"
#include "framework/state/StateMachine.hpp"
#include "framework/task/TaskManagerSettings.hpp"

namespace brv {

class TaskManager : public ZGSingleton<TaskManager>, public IStateMachineContainer {
public:
    struct Task {
        ClassRef StateType;
        CommandArgs Args;
        std::shared_ptr<const TaskManagerSettings> Settings;  // null: may run anywhere
        int Priority = 0;                                     // lower runs first
        uint64_t id = 0;
        bool operator<(const Task& other) const { return Priority < other.Priority; }
    };

    // Appends with the priority 100 + the number of tasks queued before it.
    template <class T>
    void Add(CommandArgs args = {}) {
        const ClassInfo& type = ClassInfo::of<T>();
        int priority = static_cast<int>(_tasks.size()) + kAddedPriority;
        _tasks.push_back(makeTask(type, std::move(args), priority));
        Next();
    }
    // Appends, then sorts the queue by priority (equal priorities keep no order).
    template <class T>
    void AddWithPriority(int priority, CommandArgs args = {}) {
        const ClassInfo& type = ClassInfo::of<T>();
        addSorted(makeTask(type, std::move(args), priority));
    }
    // False, adding nothing, when a T runs or a task of exactly T waits.
    template <class T>
    bool AddUniqalWithPriority(int priority, CommandArgs args = {}) {
        if (dynamic_cast<T*>(StateMachine.State())) return false;
        if (queued(ClassInfo::of<T>())) return false;
        AddWithPriority<T>(priority, std::move(args));
        return true;
    }

    bool IsBusy() const { return StateMachine.State() != nullptr; }
    // Empties the queue and fails the running task.
    void Reset();
    const std::vector<Task>& tasks() const { return _tasks; }

    GameObject& HostObject() override { return gameObject(); }

    class StateMachine StateMachine {
        *this
    };

protected:
    void Init() override;
    void Next(StateCommand* previousState) override;

private:
    static constexpr int kAddedPriority = 100;

    Task makeTask(const ClassInfo& type, CommandArgs args, int priority);
    void addSorted(Task task);
    bool queued(const ClassInfo& type) const;
    // Tries to run the next task when none runs.
    void Next();
    bool mayRunNow(const Task& task) const;

    std::vector<Task> _tasks;
    std::optional<uint64_t> _stopTask;
    uint64_t nextId_ = 0;
};

}  // namespace brv
