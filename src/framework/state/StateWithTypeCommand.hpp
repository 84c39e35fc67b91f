#pragma once
// A state command that keeps its first argument, a T*, as its controller until it is
// released. An empty first argument gives no controller; anything else is a start error.

#include "framework/state/StateCommand.hpp"

namespace brv {

template <class T>
class StateWithTypeCommand : public StateCommand {
protected:
    void OnStart(const CommandArgs& args) override {
        if (args.empty() || !args.front().has_value()) return;
        auto* controller = std::any_cast<T*>(&args.front());
        if (!controller) throw FrameworkError("controller argument of the wrong kind");
        _controller = *controller;
    }
    void OnReleaseResources() override {
        StateCommand::OnReleaseResources();
        OnReleaseResourcesWithModel();
        _controller = nullptr;
    }
    virtual void OnReleaseResourcesWithModel() {}

    T* Controller() const { return _controller; }

private:
    T* _controller = nullptr;
};

}  // namespace brv
