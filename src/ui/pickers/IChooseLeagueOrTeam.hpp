#pragma once
// What a picker offers the rows inside it: a row reports the chosen club id (as decimal text) or
// league index to the nearest picker among its ancestors.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class IChooseLeagueOrTeam {
public:
    virtual ~IChooseLeagueOrTeam() = default;
    virtual void onSelectTeamOrLeague(const std::string& value) = 0;

    // The picker nearest above the object (the object itself included), or null.
    static IChooseLeagueOrTeam* nearest(const GameObject& object) {
        for (const GameObject* at = &object; at; at = at->parent())
            for (const auto& component : at->components())
                if (auto* picker = dynamic_cast<IChooseLeagueOrTeam*>(component.get()))
                    return picker;
        return nullptr;
    }
};

}  // namespace brv
