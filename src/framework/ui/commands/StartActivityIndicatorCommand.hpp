#pragma once
// Sets the busy indicator to its small style and starts it, then succeeds a frame later. The
// indicator keeps spinning; stopping it is someone else's work.

#include "framework/state/StateCommand.hpp"

namespace brv {

class Routine;

class StartActivityIndicatorCommand : public StateCommand {
protected:
    void OnStart(const CommandArgs& args) override;

private:
    Routine startIndicator();
};

}  // namespace brv
