#include "app/RuleWiring.hpp"

#include "career/league/DifficultyUtil.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "match/kick/WonMomentLink.hpp"
#include "match/simulator/GoalAttemptOfferLink.hpp"
#include "ui/match/GoalOrAssistView.hpp"
#include "ui/match/UseGTCDView.hpp"

namespace brv {

void RuleWiring::connect() {
    DifficultyUtil::extraTeammate = [] { return static_cast<bool>(ShoesBuff::extraTeammate); };
    GoalAttemptOfferLink::install([](const EncounterVO& evo) { UseGTCDView::create(evo); });
    WonMomentLink::install([](bool isGoal, bool isPass, bool isDribble) {
        GoalOrAssistView::create(isGoal, isPass, isDribble);
    });
}

}  // namespace brv
