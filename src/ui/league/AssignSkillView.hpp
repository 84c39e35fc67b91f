#pragma once
// TODO: spending skill points on the five skills. Not built yet: create opens nothing and returns
// null, and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class AssignSkillView : public Component {
public:
    static AssignSkillView* create() { return nullptr; }
};

}  // namespace brv
