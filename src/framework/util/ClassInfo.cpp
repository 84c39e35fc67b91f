/*
 * Keeps one process-wide table of class metadata and answers lookups from it. ClassInfo::of
 * reaches enrol, which builds an entry on the first request and puts it in both indexes under one
 * lock; the find overloads take the same lock. Two values compare equal by address, so the table
 * must hold a single entry for each type.
 */
#include "framework/util/ClassInfo.hpp"

#include <map>
#include <mutex>
#include <unordered_map>

#include "framework/util/FrameworkError.hpp"

namespace brv {
namespace {

// Entries live for the whole run: class values stay valid however long they are kept.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> byType;
    // Borrows the pointers byType owns; std::less<> lets a string_view be looked up without
    // building a string.
    std::map<std::string, const ClassInfo*, std::less<>> byName;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

ClassInfo::ClassInfo(std::type_index type, std::string fullName, Factory factory,
                     AttributeList attributes)
    : type_(type),
      fullName_(std::move(fullName)),
      factory_(std::move(factory)),
      attributes_(std::move(attributes)) {}

const ClassInfo& ClassInfo::enrol(const std::type_info& type, std::string fullName, Factory factory,
                                  AttributeList attributes) {
    Registry& r = registry();
    // The mutex is not recursive: of() evaluates T::Attributes() before this call, so attributes
    // that name other classes can enrol them without deadlock.
    std::lock_guard lock(r.mutex);
    auto& slot = r.byType[std::type_index(type)];
    if (!slot) {
        slot.reset(
            new ClassInfo(type, std::move(fullName), std::move(factory), std::move(attributes)));
        r.byName.emplace(slot->fullName_, slot.get());
    }
    return *slot;
}

const ClassInfo* ClassInfo::find(std::type_index type) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassInfo::find(std::string_view fullName) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(fullName);
    return it == r.byName.end() ? nullptr : it->second;
}

std::string_view ClassInfo::shortName() const {
    std::string_view name = fullName_;
    // Dots inside template arguments belong to the arguments, not to this class's namespaces.
    std::string_view head = name.substr(0, name.find('<'));
    // For "brv.List<brv.Kit>" the head is "brv.List", so "List<brv.Kit>" is returned.
    size_t dot = head.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

std::unique_ptr<Component> ClassInfo::create() const {
    if (!factory_) throw FrameworkError(fullName_ + " cannot be created: no component class");
    return factory_();
}

}  // namespace brv
