/*
 * Starts the small busy indicator in a routine that finishes the command one frame later.
 */
#include "framework/ui/commands/StartActivityIndicatorCommand.hpp"

#include "engine/routine/Routine.hpp"
#include "framework/ui/commands/BusyIndicator.hpp"

namespace brv {

void StartActivityIndicatorCommand::OnStart(const CommandArgs& args) {
    StateCommand::OnStart(args);
    startRoutine(startIndicator());
}

Routine StartActivityIndicatorCommand::startIndicator() {
    BusyIndicator& indicator = BusyIndicator::Current();
    indicator.SetStyle(BusyIndicator::Style::Small);
    indicator.Start();
    // The command stays unfinished over this wait, so whatever awaits its end runs after the
    // indicator has started.
    co_await nextFrame();
    FinishCommand(true);
}

}  // namespace brv
