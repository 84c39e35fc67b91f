#pragma once
// One step of a StateCommandSequencer: the state command class to run, the game seconds to wait
// before it, and its arguments.

#include "framework/command/ZGCommand.hpp"

namespace brv {

struct SequencedCommand {
    SequencedCommand(ClassRef type, float delayBeforeStart, CommandArgs params = {})
        : CommandType(type), DelayBeforeStart(delayBeforeStart), CommandParams(std::move(params)) {}

    ClassRef CommandType;
    float DelayBeforeStart;  // game seconds
    CommandArgs CommandParams;
};

}  // namespace brv
