#pragma once
// TODO: the pre-match screen with boosts and the kick-off. Not built yet: create opens nothing and
// returns null, and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class ConfirmNextMatchView : public Component {
public:
    static ConfirmNextMatchView* create(int /*costGems*/) { return nullptr; }
};

}  // namespace brv
