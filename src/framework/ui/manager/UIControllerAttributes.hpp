#pragma once
// The attributes a controller class may declare (see ClassInfo): the scene a scene controller
// loads, and triggers that run one after another before a controller starts. Each start works
// on its own copy of a trigger, so controllers of one class never share a trigger's progress.

#include <memory>
#include <string>

#include "engine/core/Signal.hpp"
#include "framework/util/ClassInfo.hpp"

namespace brv {

class UIController;

// The scene UIManager::Load builds for the class.
class UISceneNameAttribute : public Attribute {
public:
    explicit UISceneNameAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// A mark with no effect, kept for classes that carry it.
class UseGesterRecognizerAttribute : public Attribute {};

class UIControllerTriggerAttribute : public Attribute {
public:
    // Raised by FinishTrigger; the controller then goes on with its start.
    Signal<UIControllerTriggerAttribute&> Finish;

    // Begins the trigger's work; it may finish at once or frames later.
    virtual void OnControllerStart(UIController& controller) = 0;
    void FinishTrigger() { Finish.emit(*this); }
    // A fresh copy for one controller's start.
    virtual std::unique_ptr<UIControllerTriggerAttribute> Clone() const = 0;
};

// Base of concrete triggers: supplies the copy.
template <class Derived>
class UIControllerTrigger : public UIControllerTriggerAttribute {
public:
    std::unique_ptr<UIControllerTriggerAttribute> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace brv
