#pragma once
// The attributes a command class may declare (see ClassInfo): at most one running command of
// the class, the scope Execute gives it, and triggers that run as each command of the class
// starts.

#include <any>
#include <vector>

#include "framework/util/ClassInfo.hpp"

namespace brv {

template <class T>
class ZGCommand;

// A new start returns the running command of the class instead of adding one.
class SingletoneAttribute : public Attribute {};

// Execute puts the command on an object of its own (application) or on the current scene
// controller's object. A class without one is an application command.
class ZGCommandScopeAttribute : public Attribute {
public:
    explicit ZGCommandScopeAttribute(bool application) : IsApplication(application) {}
    bool IsApplication;
};

class ZGCommandScopeApplicationAttribute : public ZGCommandScopeAttribute {
public:
    ZGCommandScopeApplicationAttribute() : ZGCommandScopeAttribute(true) {}
};

class ZGCommandScopeSceneAttribute : public ZGCommandScopeAttribute {
public:
    ZGCommandScopeSceneAttribute() : ZGCommandScopeAttribute(false) {}
};

// Runs at the start of every command of the class, before its own start; a failure is logged
// and the next trigger follows.
class ZGCommandTriggerAttribute : public Attribute {
public:
    virtual void OnCommandStart(ZGCommand<void>& /*command*/,
                                const std::vector<std::any>& /*args*/) const {}
};

// A mark with no effect, kept for classes that carry it.
class ZGCommandCache : public Attribute {};

}  // namespace brv
