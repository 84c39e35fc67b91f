#pragma once
// The part of a downloaded event that a week's match carries: its name and whether a level
// result goes to extra time. The events code fills it.

#include <string>

namespace brv {

struct EventVO {
    std::string name;
    bool haveET = false;
};

}  // namespace brv
