#include "app/RuleWiring.hpp"

#include "career/league/DifficultyUtil.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "match/kick/WonMomentLink.hpp"
#include "ui/league/GoalOrAssistView.hpp"

namespace brv {

void RuleWiring::connect() {
    DifficultyUtil::extraTeammate = [] { return static_cast<bool>(ShoesBuff::extraTeammate); };
    WonMomentLink::install([](bool isGoal, bool isPass, bool isDribble) {
        GoalOrAssistView::create(isGoal, isPass, isDribble);
    });
}

}  // namespace brv
