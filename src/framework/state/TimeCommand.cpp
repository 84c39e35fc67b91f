/*
 * Turns the first argument into float seconds and leaves the wait to ScheduleUpdate. The stored
 * type must be exactly float, double or int; a long, for example, throws.
 */
#include "framework/state/TimeCommand.hpp"

namespace brv {

float secondsArg(const std::any& arg) {
    if (auto* f = std::any_cast<float>(&arg)) return *f;
    if (auto* d = std::any_cast<double>(&arg)) return static_cast<float>(*d);
    if (auto* i = std::any_cast<int>(&arg)) return static_cast<float>(*i);
    throw FrameworkError("argument is not a number of seconds");
}

void TimeCommand::OnStart(const CommandArgs& args) {
    if (args.empty()) throw FrameworkError("a timed wait needs its delay");
    ScheduleUpdate(secondsArg(args.front()), false);
}

}  // namespace brv
