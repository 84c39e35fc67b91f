#pragma once
// Waits a number of game seconds (the first argument, any number type), then succeeds: in the
// first frame whose game time is strictly later than that of its first frame plus the delay.

#include "framework/state/StateCommand.hpp"

namespace brv {

class TimeCommand : public StateCommand {
protected:
    void OnStart(const CommandArgs& args) override;
    void OnScheduledUpdate() override { FinishCommand(true); }
};

// A number held in an argument (float, double or int), as game seconds.
float secondsArg(const std::any& arg);

}  // namespace brv
