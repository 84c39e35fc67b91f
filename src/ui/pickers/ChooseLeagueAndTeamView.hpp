#pragma once
// TODO: the picker of a league and one of its clubs, which answers with the chosen club's id as
// text. Not built yet: create opens nothing and returns null, and the caller keeps its screen.

#include <functional>
#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class ChooseLeagueAndTeamView : public Component {
public:
    static ChooseLeagueAndTeamView* create(
        std::function<void(const std::string&)> /*onSelectTeamOrLeague*/) {
        return nullptr;
    }
};

}  // namespace brv
