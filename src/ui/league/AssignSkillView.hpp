#pragma once
// TODO: the screen that spends waiting skill points. Not built yet: create opens nothing and
// returns null, and the caller opens the career hub instead.

#include "engine/core/Component.hpp"

namespace brv {

class AssignSkillView : public Component {
public:
    static AssignSkillView* create() { return nullptr; }
};

}  // namespace brv
