#pragma once
// TODO: the league tables and the cup brackets. Not built yet: create opens nothing and returns
// null, and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class LeagueAndCupInfoView : public Component {
public:
    static LeagueAndCupInfoView* create() { return nullptr; }
};

}  // namespace brv
