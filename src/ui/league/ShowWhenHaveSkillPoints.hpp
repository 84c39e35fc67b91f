#pragma once
// A marker for buttons and badges that matter only while skill points wait: when its object is
// created it hides the object if no point is left to spend.

#include "engine/core/Component.hpp"

namespace brv {

class ShowWhenHaveSkillPoints : public Component {
protected:
    void awake() override;
};

}  // namespace brv
