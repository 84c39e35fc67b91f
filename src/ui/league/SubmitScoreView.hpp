#pragma once
// TODO: the career scores screen of the game services (goals, assists, market value,
// achievements). Not built yet: create opens nothing and returns null.

#include "engine/core/Component.hpp"

namespace brv {

class SubmitScoreView : public Component {
public:
    static SubmitScoreView* create() { return nullptr; }
};

}  // namespace brv
