#pragma once
// Where a task may run: only while the current scene controller is of one of the allowed
// classes (any, when none are listed) and never while it is of a denied class. A task class
// declares it for itself; subclasses do not inherit it.
//
//     static AttributeList Attributes() {
//         return {TaskManagerSettings::For<ShowOffer>({&ClassInfo::of<HubScreen>()})};
//     }

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/util/ClassInfo.hpp"

namespace brv {

class TaskManagerSettings : public Attribute {
public:
    template <class Task>
    static std::shared_ptr<TaskManagerSettings> For(std::vector<ClassRef> allowed,
                                                    std::vector<ClassRef> denied = {}) {
        return std::make_shared<TaskManagerSettings>(typeid(Task), std::move(allowed),
                                                     std::move(denied));
    }
    TaskManagerSettings(const std::type_info& task, std::vector<ClassRef> allowed,
                        std::vector<ClassRef> denied)
        : AllowedScenes(std::move(allowed)), DenyScenes(std::move(denied)), task_(&task) {}

    const std::type_info* declaredFor() const override { return task_; }
    // Whether a scene controller of exactly this class lets the task run.
    bool allows(std::type_index sceneController) const;

    std::vector<ClassRef> AllowedScenes;
    std::vector<ClassRef> DenyScenes;

private:
    const std::type_info* task_;
};

}  // namespace brv
