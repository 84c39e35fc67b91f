#pragma once
// What a replay file holds: the file's own name and the replay.

#include <memory>
#include <string>

#include "replay/ReplayData.hpp"
#include "replay/file/ReplaySimpleData.hpp"

namespace brv {

struct CompleteReplayData {
    std::string name;  // the file name, extension included
    std::shared_ptr<ReplayData> data;

    ReplaySimpleData simpleData() const { return ReplaySimpleData(name); }
};

}  // namespace brv
