/*
 * Walks a queue of tasks and applies the first one allowed to run. A loaded scene or an added task
 * enters through the Next that checks for a current state; a finished task enters the walk
 * directly, since the machine has already dropped its state.
 */
#include "framework/task/TaskManager.hpp"

#include <algorithm>

#include "framework/ui/UIManager.hpp"
#include "framework/ui/UISceneController.hpp"

namespace brv {

void TaskManager::Init() {
    UIManager::SceneLoaded().connect(this, [this] { Next(); });
}

TaskManager::Task TaskManager::makeTask(const ClassInfo& type, CommandArgs args, int priority) {
    std::shared_ptr<const TaskManagerSettings> settings;
    for (auto& a : type.attributes())
        if (auto found = std::dynamic_pointer_cast<const TaskManagerSettings>(a)) {
            settings = found;
            break;
        }
    return Task{&type, std::move(args), std::move(settings), priority, ++nextId_};
}

void TaskManager::addSorted(Task task) {
    _tasks.push_back(std::move(task));
    // Tasks queued through Add carry 100 or more, so one added here with priority 5 moves ahead of
    // them.
    std::ranges::sort(_tasks, std::less<>{});
    for (auto& t : _tasks) log::info("{} {}", t.StateType->fullName(), t.Priority);
    Next();
}

bool TaskManager::queued(const ClassInfo& type) const {
    return std::ranges::any_of(_tasks, [&](const Task& t) { return *t.StateType == type; });
}

void TaskManager::Reset() {
    // Emptied before the state is terminated, because the machine then asks Next for a follow-up
    // and would start a task still waiting.
    _tasks.clear();
    _stopTask.reset();
    if (StateCommand* state = StateMachine.State(); state && !state->IsFinishing())
        state->Terminate(false);
}

void TaskManager::Next() {
    if (StateCommand* state = StateMachine.State()) {
        log::info("Current task is {}", state->describe());
        return;
    }
    Next(nullptr);
}

// A task without settings may run even when there is no scene controller; one with settings is
// refused until there is one.
bool TaskManager::mayRunNow(const Task& task) const {
    if (!task.Settings) return true;
    UISceneController* controller = UIManager::CurrentSceneController();
    if (!controller) return false;
    return task.Settings->allows(std::type_index(typeid(*controller)));
}

void TaskManager::Next(StateCommand* /*previousState*/) {
    while (!_tasks.empty()) {
        Task task = std::move(_tasks.front());
        _tasks.erase(_tasks.begin());
        bool allowed = mayRunNow(task);
        log::info("Allowed {} {}", task.StateType->fullName(), allowed ? "True" : "False");
        if (allowed) {
            _stopTask.reset();
            StateMachine.ApplyState(*task.StateType, std::move(task.Args));
            return;
        }
        uint64_t refused = task.id;
        _tasks.push_back(std::move(task));
        // With A, B and C queued and all refused, the first try moves A to the back, marks it and
        // stops. The next try refuses B and C, meets A again and returns, leaving B, C, A.
        if (!_stopTask) {
            _stopTask = refused;
            return;
        }
        if (*_stopTask == refused) return;
    }
}

}  // namespace brv
