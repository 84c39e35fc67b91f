/*
 * Checks enableSkills() once, in awake; points gained or spent later change nothing here.
 */
#include "ui/league/ShowWhenHaveSkillPoints.hpp"

#include "career/standings/StatisticsUtil.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

void ShowWhenHaveSkillPoints::awake() {
    if (StatisticsUtil::enableSkills() < 1) gameObject().setActive(false);
}

}  // namespace brv
