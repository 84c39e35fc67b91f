#pragma once
// TODO: the closing screen of a league season or of the player's cup run. Not built yet: create
// opens nothing and returns null, and the caller opens the career hub instead.

#include "engine/core/Component.hpp"

namespace brv {

class LeagueOrCupEndView : public Component {
public:
    static LeagueOrCupEndView* create() { return nullptr; }
};

}  // namespace brv
