#pragma once
// TODO: a club's squad, record and kit. Not built yet: create opens nothing and returns null, and
// the caller keeps its own screen.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class TeamInfoView : public Component {
public:
    static TeamInfoView* create(int /*team*/, const std::string& /*leagueIndex*/, int /*cupID*/) {
        return nullptr;
    }
};

}  // namespace brv
