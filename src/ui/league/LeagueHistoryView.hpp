#pragma once
// TODO: the career history, one page per season. Not built yet: create opens nothing and returns
// null, and the caller brings back a screen of its own.

#include "engine/core/Component.hpp"

namespace brv {

class LeagueHistoryView : public Component {
public:
    static LeagueHistoryView* create() { return nullptr; }
};

}  // namespace brv
