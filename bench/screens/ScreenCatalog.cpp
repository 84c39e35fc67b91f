#include "screens/ScreenCatalog.hpp"

#include <optional>
#include <random>

#include "career/league/AllEncounterUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/match/MatchResult.hpp"
#include "data/save/CookieForLeague.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/kit/CustomTeamView.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/league/SkillView.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/StartPageView.hpp"

namespace brv::bench {
namespace {

// The week's fixture of the loaded career, as the hub hands it to the pre-match screen.
std::optional<EncounterVO> weeksFixture() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return std::nullopt;
    auto status = career->myTeamStatus();
    std::string league = status ? status->leagueIndex : career->myLeagueIndex;
    return AllEncounterUtil::getEncounterVO(career->myTeam, career->round, league, true);
}

// A won match of that fixture, as the match hands it to the result screen.
MatchResult wonMatch() {
    MatchResult result;
    if (auto evo = weeksFixture()) {
        result.team1 = evo->team1;
        result.team2 = evo->team2;
        result.team1Goals = 2;
        result.playerGoals = 1;
    }
    return result;
}

// The first offer of the creation, as the offers screen hands it to the contract card.
PendingContractVO firstOffer() {
    std::mt19937 random(1);
    auto clubs = ChooseFirstContractView::drawClubs(InitLeagueSession::myNation, random);
    auto offers = ChooseFirstContractView::makeOffers(clubs);
    return offers.empty() ? PendingContractVO{} : offers.front();
}

template <class View, class... Args>
std::function<bool()> opens(Args... args) {
    return [=] { return View::create(args...) != nullptr; };
}

}  // namespace

const std::vector<ScreenEntry>& screenCatalog() {
    static const std::vector<ScreenEntry> screens = {
        {ChooseLangView::kTemplate, [] { return ChooseLangView::create([] {}) != nullptr; }},
        {StartPageView::kTemplate, opens<StartPageView>()},
        {ChooseNationView::kTemplate, opens<ChooseNationView>()},
        {ChooseFirstContractView::kTemplate, opens<ChooseFirstContractView>()},
        {ContractDetailView::kTemplate,
         [] { return ContractDetailView::create(firstOffer(), nullptr) != nullptr; }},
        {ChooseDataSlotView::kTemplate, opens<ChooseDataSlotView>(true)},
        {LeagueMainView::kTemplate, opens<LeagueMainView>()},
        {ChooseKitView::kTemplate, opens<ChooseKitView>(ChooseKitViewType::NEXT_MATCH_LEAGUE)},
        {CustomTeamView::kTemplate, opens<CustomTeamView>()},
        {ConfirmNextMatchView::kTemplate,
         [] {
             LeagueSession::instance().setEvo(weeksFixture());
             return ConfirmNextMatchView::create(0) != nullptr;
         }},
        {MatchSimulateView::kTemplate,
         [] {
             auto evo = weeksFixture();
             return evo && MatchSimulateView::create(*evo) != nullptr;
         }},
        {MyMatchResultView::kTemplate,
         [] { return MyMatchResultView::create(wonMatch()) != nullptr; }},
        {AllMatchResultView::kTemplate, opens<AllMatchResultView>()},
        {SimpleLeaderboardView::kTemplate, opens<SimpleLeaderboardView>()},
        {AssignSkillView::kTemplate, opens<AssignSkillView>()},
        {SkillView::kTemplate, opens<SkillView>(false)},
        {ContractListView::kTemplate, opens<ContractListView>()},
    };
    return screens;
}

}  // namespace brv::bench
