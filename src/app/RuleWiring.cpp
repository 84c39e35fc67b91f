/*
 * Fills the hooks through which rule code reaches screens and other rule code that it does not
 * name itself. A hook takes either a small lambda or an object that implements an interface. The
 * lambdas capture nothing, so they hold no state that could grow stale and may be called long
 * after connect() has returned.
 */
#include "app/RuleWiring.hpp"

#include <memory>

#include "app/DebugWiring.hpp"
#include "app/KickScreens.hpp"
#include "app/RoundOverlays.hpp"
#include "career/league/DifficultyUtil.hpp"
#include "career/player/CareerAchievements.hpp"
#include "career/round/RoundScreens.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/gameservices/LocalGameServices.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "economy/shop/HandlePurchaseSuccessCommand.hpp"
#include "kick/session/KickRandomState.hpp"
#include "kick/session/LeagueKickLink.hpp"
#include "match/kick/KickSceneLink.hpp"
#include "match/kick/WonMomentLink.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "replay/record/ReplayRecording.hpp"
#include "ui/ads/ADLoadingView.hpp"
#include "ui/gameservices/LocalAchievementsView.hpp"
#include "ui/gameservices/LocalLeaderboardView.hpp"
#include "ui/league/GoalOrAssistView.hpp"
#include "ui/replay/ReplayGallery.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

void RuleWiring::connect() {
    // The flag is read anew at each question, so a change of shoes counts from the next one on; a
    // value copied here would stay as it was when connect() ran.
    DifficultyUtil::extraTeammate = [] { return static_cast<bool>(ShoesBuff::extraTeammate); };
    WonMomentLink::install([](bool isGoal, bool isPass, bool isDribble) {
        GoalOrAssistView::create(isGoal, isPass, isDribble);
    });
    // Ownership moves into the hook, so the object is not tied to the end of connect().
    RoundScreens::install(std::make_unique<RoundOverlays>());
    KickSceneLink::install(std::make_unique<LeagueKickLink>());
    KickRandomState::install();
    KickSceneScreens::install(std::make_unique<KickScreens>());
    AttemptRecording::install(std::make_unique<ReplayRecording>());
    ADLoadingView::attachToAdverts();
    CareerAchievements::wire(
        [](const std::string& id) { AchievementUtil::unlock(id); },
        [](const std::string& id, int num) { AchievementUtil::increase(id, num); });
    // An empty best score is handed on as it is, so the leaderboard view has to cope with a board
    // that has none.
    LocalGameServices::installScreens({[](const std::vector<GameServices::Achievement>& kept) {
                                           LocalAchievementsView::create(kept);
                                       },
                                       [](const std::string& board, std::optional<int64_t> best) {
                                           LocalLeaderboardView::create(board, best);
                                       }});
    ReplayGallery::install(std::make_unique<CloudReplayGallery>());
    // The career's slot number is used unchanged for the replays, so both stores must number their
    // slots alike.
    CookieForLeague::onSlotDeleted = [](int slot) { CookieForReplay::deleteSlot(slot); };
    HandlePurchaseSuccessCommand::announce = [](const std::string& name) {
        Alert::create(LM::getText("buySuccess", {name}), {}, {}, false);
    };
    DebugWiring::connect();
}

}  // namespace brv
