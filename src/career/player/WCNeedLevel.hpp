#pragma once
// TODO: owned by the experience rules; the least body that lets a new career start. Replace
// with the real call-up level.

#include <string>

namespace brv {

class WCNeedLevel {
public:
    static int getLevel(const std::string& /*leagueIndex*/) { return 2; }
};

}  // namespace brv
