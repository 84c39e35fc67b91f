#include "screens/ScreenCatalog.hpp"

#include <optional>
#include <random>

#include "career/league/AllEncounterUtil.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/match/MatchResult.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "ui/academy/ArcadeResultView.hpp"
#include "ui/academy/NewRecordView.hpp"
#include "ui/challenge/ChooseMissionView.hpp"
#include "ui/challenge/NextLevelView.hpp"
#include "ui/kick/PauseView.hpp"
#include "ui/kick/RewindByAdsView.hpp"
#include "ui/kick/RewindView.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/kit/CustomTeamView.hpp"
#include "ui/league/AddReplaySlotsView.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/league/CoinKickView.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/league/SkillView.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/shop/BoostDetailView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/PackView.hpp"
#include "ui/shop/ShoesDetailView.hpp"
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

// The week's fixture won and its round closed, as the match leaves the career for the result
// screens: the fixture is the session's, and the career stands at the next week.
struct PlayedWeek {
    std::optional<EncounterVO> fixture;
    MatchResult result;
};

PlayedWeek playWeek() {
    PlayedWeek week{weeksFixture(), {}};
    const auto& career = CookieForLeague::currentLeagueData();
    if (!week.fixture || !career) return week;
    week.result.team1 = week.fixture->team1;
    week.result.team2 = week.fixture->team2;
    week.result.team1Goals = 2;
    week.result.playerGoals = 1;
    HandleEndOfLeagueRoundThread::run(week.result, career->round, nullptr, false, false);
    Engine& engine = Engine::current();
    while (HandleEndOfLeagueRoundThread::instance()) engine.step();
    return week;
}

// Played on the first opening of the first result screen, once; every opening of one of them
// finds the fixture in the session, as the match leaves it.
const PlayedWeek& playedWeek() {
    static const PlayedWeek week = playWeek();
    LeagueSession::instance().setEvo(week.fixture);
    return week;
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
        {ChooseMissionView::kTemplate, opens<ChooseMissionView>()},
        {NextLevelView::kTemplate, opens<NextLevelView>()},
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
         [] { return MyMatchResultView::create(playedWeek().result) != nullptr; }},
        {AllMatchResultView::kTemplate,
         [] { return playedWeek().fixture && AllMatchResultView::create() != nullptr; }},
        {SimpleLeaderboardView::kTemplate,
         [] { return playedWeek().fixture && SimpleLeaderboardView::create() != nullptr; }},
        {AssignSkillView::kTemplate, opens<AssignSkillView>()},
        {SkillView::kTemplate, opens<SkillView>(false)},
        {ContractListView::kTemplate, opens<ContractListView>()},
        {CoinKickView::kTemplate, opens<CoinKickView>()},
        {ArcadeResultView::kTemplate, opens<ArcadeResultView>()},
        {NewRecordView::kTemplate, opens<NewRecordView>()},
        {PauseView::kTemplate, opens<PauseView>()},
        {RewindView::kTemplate, [] { return RewindView::create() != nullptr; }},
        {RewindByAdsView::kTemplate, opens<RewindByAdsView>()},
        {ReplayView::kTemplate, opens<ReplayView>(false)},
        {AddReplaySlotsView::kTemplate, opens<AddReplaySlotsView>()},
        {ItemView::kTemplate, opens<ItemView>(ItemView::kShoesTab, false, true)},
        {ShoesDetailView::kTemplate,
         [] {
             auto shoes = ShoesConfProxy::instance().itemList();
             return !shoes.empty() && ShoesDetailView::create(*shoes.front(), {}, {});
         }},
        {BoostDetailView::kTemplate,
         [] {
             const auto& boosts = BoostConfProxy::instance().itemList();
             return !boosts.empty() && BoostDetailView::create(boosts.front(), {}, {});
         }},
        {PackView::kTemplate, opens<PackView>()},
    };
    return screens;
}

}  // namespace brv::bench
