#include "screens/ScreenCatalog.hpp"

#include "career/league/AllEncounterUtil.hpp"
#include "career/mail/HandleMailCommand.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/match/MatchResult.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/events/EventConfProxy.hpp"
#include "economy/events/EventLoader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Resources.hpp"
#include "ui/academy/ArcadeResultView.hpp"
#include "ui/academy/BullEyeIntroView.hpp"
#include "ui/academy/NewRecordView.hpp"
#include "ui/activity/ActivityView.hpp"
#include "ui/activity/DailyAwardView.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/ads/ADLoadingView.hpp"
#include "ui/ads/HouseAdView.hpp"
#include "ui/challenge/ChooseMissionView.hpp"
#include "ui/challenge/NextLevelView.hpp"
#include "ui/cup/CupGroupStageView.hpp"
#include "ui/cup/CupScheduleView.hpp"
#include "ui/cup/KnockoutView.hpp"
#include "ui/energy/AddEnergyView.hpp"
#include "ui/event/EventMatchResultView.hpp"
#include "ui/gameservices/LocalAchievementsView.hpp"
#include "ui/gameservices/LocalLeaderboardView.hpp"
#include "ui/kick/PauseView.hpp"
#include "ui/kick/RewindByAdsView.hpp"
#include "ui/kick/RewindView.hpp"
#include "ui/kick/TutoImageView.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/kit/CustomTeamView.hpp"
#include "ui/league/AchievementIntroView.hpp"
#include "ui/league/AddReplaySlotsView.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/league/CoinKickView.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ConfirmUseGoalAttemptView.hpp"
#include "ui/league/ConnectGPlayView.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/DribbleTutoView.hpp"
#include "ui/league/HighLightsView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/LeagueAndCupInfoView.hpp"
#include "ui/league/LeagueHistoryView.hpp"
#include "ui/league/LeagueLeaderboardView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/LeagueNewsView.hpp"
#include "ui/league/LeagueOrCupEndView.hpp"
#include "ui/league/LeagueScheduleView.hpp"
#include "ui/league/LeagueTutoView.hpp"
#include "ui/league/MailHintView.hpp"
#include "ui/league/MailView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MatchStarView.hpp"
#include "ui/league/MoreView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/NegotiatingView.hpp"
#include "ui/league/RetireView.hpp"
#include "ui/league/ScorerAndAssisterLeaderBoardView.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/league/SkillFaqView.hpp"
#include "ui/league/SkillView.hpp"
#include "ui/league/SubmitScoreView.hpp"
#include "ui/league/TeamInfoView.hpp"
#include "ui/league/TutoFinishedView.hpp"
#include "ui/pickers/ChooseCupOrLeagueView.hpp"
#include "ui/pickers/ChooseLeagueAndTeamView.hpp"
#include "ui/replay/ReplayCloudView.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/replay/UploadReplayView.hpp"
#include "ui/share/ShareScreenShotView.hpp"
#include "ui/shop/BoostDetailView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/PackView.hpp"
#include "ui/shop/ShoesDetailView.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/QuitAlert.hpp"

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

// The first cup running in the loaded career; 0 when none is.
int runningCup() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career && !career->cupStatus.empty() && career->cupStatus.front()
               ? career->cupStatus.front()->cupID
               : 0;
}

// The device's clock, taken as the synchronised server clock.
class SynchronisedClock final : public ServerClock {
public:
    bool isReady() const override { return true; }
    double nowServerSeconds() const override { return GMTTimer::nowLocalSeconds(); }
};

// Opens a screen of the shipped events, which opens only on a synchronised clock: one stands
// in while it is built.
bool withShippedEvents(const std::function<bool()>& open) {
    static const SynchronisedClock clock;
    ServerClock::install(&clock);
    if (auto text = Resources::current().text(EventLoader::kLocalResource))
        EventConfProxy::instance().initData(*text);
    const bool opened = open();
    ServerClock::uninstall(&clock);
    return opened;
}

// The first shipped event won 2-0 at home, as its match leaves it for the result popup.
MatchResult eventWon() {
    const auto& list = EventConfProxy::instance().getEventList();
    MatchResult result;
    if (list.empty()) return result;
    EncounterVO evo;
    evo.team1 = result.team1 = list.front()->team1;
    evo.team2 = result.team2 = list.front()->team2;
    evo.eventVO = list.front();
    evo.myEventTeam = evo.team1;
    LeagueSession::instance().setEvo(evo);
    result.team1Goals = 2;
    return result;
}

// The played week's record made the player's best on the pitch, as the match leaves it for the
// award; false before a week was played.
bool starOfTheWeek() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!playedWeek().fixture || !career || career->records.empty()) return false;
    career->records.back().isStarMan = true;
    return true;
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
        {LeagueOrCupEndView::kTemplate,
         [] { return playedWeek().fixture && LeagueOrCupEndView::create() != nullptr; }},
        {LeagueNewsView::kTemplate,
         [] { return playedWeek().fixture && LeagueNewsView::create() != nullptr; }},
        {LeagueHistoryView::kTemplate, opens<LeagueHistoryView>()},
        {SubmitScoreView::kTemplate, opens<SubmitScoreView>()},
        {ConnectGPlayView::kTemplate, opens<ConnectGPlayView>()},
        {LocalAchievementsView::kTemplate,
         opens<LocalAchievementsView>(std::vector<GameServices::Achievement>{})},
        {LocalLeaderboardView::kTemplate,
         opens<LocalLeaderboardView>(std::string("career_goals"), std::optional<int64_t>(120))},
        {AchievementIntroView::kTemplate, opens<AchievementIntroView>(1, true)},
        // A level reached with its point still to spend, as the hub opens it.
        {AssignSkillView::kTemplate,
         [] {
             if (const auto& career = CookieForLeague::currentLeagueData())
                 career->exp = std::max(career->exp, ExpUtil::getExp(2));
             return AssignSkillView::create() != nullptr;
         }},
        {SkillView::kTemplate, opens<SkillView>(false)},
        {ContractListView::kTemplate, opens<ContractListView>()},
        {NegotiatingView::kTemplate,
         [] { return NegotiatingView::create(firstOffer(), nullptr) != nullptr; }},
        {ContractResultView::kTemplate, opens<ContractResultView>(nullptr)},
        {LeagueAndCupInfoView::kTemplate, opens<LeagueAndCupInfoView>()},
        {CupGroupStageView::kTemplate,
         [] { return CupGroupStageView::create(runningCup()) != nullptr; }},
        {KnockoutView::kTemplate, [] { return KnockoutView::create(runningCup()) != nullptr; }},
        {CoinKickView::kTemplate, opens<CoinKickView>()},
        {ActivityView::kTemplate,
         [] {
             // It opens only on a synchronised clock: one stands in while it is built.
             static const SynchronisedClock clock;
             ServerClock::install(&clock);
             const bool opened = ActivityView::create() != nullptr;
             ServerClock::uninstall(&clock);
             return opened;
         }},
        {DailyAwardView::kTemplate, opens<DailyAwardView>(false)},
        {ConnectInternetView::kTemplate, [] { return ConnectInternetView::create({}) != nullptr; }},
        {ArcadeResultView::kTemplate, opens<ArcadeResultView>()},
        {NewRecordView::kTemplate, opens<NewRecordView>()},
        // It stops the clock while it shows; the screens timed after it need it running.
        {BullEyeIntroView::kTemplate,
         [] {
             const bool opened = BullEyeIntroView::create() != nullptr;
             Engine::current().setTimeScale(1.0f);
             return opened;
         }},
        {PauseView::kTemplate, opens<PauseView>()},
        {RewindView::kTemplate, [] { return RewindView::create() != nullptr; }},
        {RewindByAdsView::kTemplate, opens<RewindByAdsView>()},
        {ADLoadingView::kTemplate, opens<ADLoadingView>()},
        {HouseAdView::kTemplate,
         [] { return HouseAdView::create(HouseAdView::Kind::Rewarded, nullptr) != nullptr; }},
        {ReplayView::kTemplate, opens<ReplayView>(false)},
        {AddReplaySlotsView::kTemplate, opens<AddReplaySlotsView>()},
        {ReplayCloudView::kTemplate, opens<ReplayCloudView>()},
        {UploadReplayView::kTemplate, opens<UploadReplayView>(std::function<void()>())},
        {ConnectInternetView::kTemplate, opens<ConnectInternetView>(std::function<void()>())},
        // The lessons of the introduction; the picture stops the clock, which the next screens
        // need running.
        {TutoImageView::kTemplate,
         [] {
             const bool opened = TutoImageView::create(0) != nullptr;
             Engine::current().setTimeScale(1.0f);
             return opened;
         }},
        {DribbleTutoView::kTemplate, [] { return DribbleTutoView::create(nullptr) != nullptr; }},
        {TutoFinishedView::kTemplate, opens<TutoFinishedView>()},
        {LeagueTutoView::kTemplate, opens<LeagueTutoView>()},
        // The competition screen's boards after a played week, and the team popup.
        {LeagueScheduleView::kTemplate,
         [] { return playedWeek().fixture && LeagueScheduleView::create("") != nullptr; }},
        {CupScheduleView::kTemplate,
         [] { return CupScheduleView::create(runningCup()) != nullptr; }},
        {ScorerAndAssisterLeaderBoardView::kTemplate,
         [] {
             const auto& career = CookieForLeague::currentLeagueData();
             return playedWeek().fixture && career &&
                    ScorerAndAssisterLeaderBoardView::create(career->myLeagueIndex, 0, true);
         }},
        {TeamInfoView::kTemplate,
         [] {
             const auto& career = CookieForLeague::currentLeagueData();
             return career &&
                    TeamInfoView::create(career->myTeam, career->myLeagueIndex, 0) != nullptr;
         }},
        // A full inbox: one mail of every kind the rules send.
        {MailView::kTemplate,
         [] {
             HandleMailCommand().sendAll();
             return MailView::create() != nullptr;
         }},
        {MailHintView::kTemplate, [] { return MailHintView::create(nullptr, nullptr) != nullptr; }},
        {MoreView::kTemplate, opens<MoreView>()},
        {RetireView::kTemplate, opens<RetireView>()},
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
        // A screenshot to share: a small picture, written to the shared file as it opens.
        {ShareScreenShotView::kTemplate,
         [] {
             RgbImage shot{90, 160, std::vector<uint8_t>(90 * 160 * 3, 128)};
             return ShareScreenShotView::create(std::move(shot)) != nullptr;
         }},
        {EventView::kTemplate, [] { return withShippedEvents(opens<EventView>()); }},
        {EventMatchResultView::kTemplate,
         [] {
             return withShippedEvents(
                 [] { return EventMatchResultView::create(eventWon()) != nullptr; });
         }},
        // The shop's other tabs.
        {ItemView::kTemplate, opens<ItemView>(ItemView::kBoostsTab, false, false)},
        {ItemView::kTemplate, opens<ItemView>(ItemView::kMoneyTab, true, false)},
        {ItemView::kTemplate, opens<ItemView>(ItemView::kOtherTab, false, true)},
        // Energy spent, as the refill is offered; a full bar closes it.
        {AddEnergyView::kTemplate,
         [] {
             if (const auto& career = CookieForLeague::currentLeagueData()) {
                 career->energy = 2;
                 career->energyBeginTime = GMTTimer::nowLocalSeconds();
             }
             return AddEnergyView::create() != nullptr;
         }},
        {SkillFaqView::kTemplate, opens<SkillFaqView>()},
        {LeagueLeaderboardView::kTemplate,
         [] {
             const auto& career = CookieForLeague::currentLeagueData();
             return career && LeagueLeaderboardView::create(career->myLeagueIndex) != nullptr;
         }},
        // The pickers of the competition screen and the offers.
        {ChooseCupOrLeagueView::kTemplate,
         opens<ChooseCupOrLeagueView>(std::function<void(const std::string&, int)>(),
                                      ChooseCupOrLeagueView::kLeagues)},
        {ChooseCupOrLeagueView::kTemplate,
         opens<ChooseCupOrLeagueView>(std::function<void(const std::string&, int)>(),
                                      ChooseCupOrLeagueView::kCups)},
        {ChooseLeagueAndTeamView::kTemplate,
         opens<ChooseLeagueAndTeamView>(std::function<void(const std::string&)>())},
        // The match day's popups that stand alone: the goal attempt's confirmation, the
        // highlights of the played week and its man of the match. The offer and the
        // celebration need the match or the kick scene behind them.
        {ConfirmUseGoalAttemptView::kTemplate,
         opens<ConfirmUseGoalAttemptView>(std::function<void()>(), 1)},
        {HighLightsView::kTemplate,
         [] { return HighLightsView::create({}, playedWeek().result) != nullptr; }},
        {MatchStarView::kTemplate,
         [] { return starOfTheWeek() && MatchStarView::create() != nullptr; }},
        // The dialogs, with the longest texts they are given.
        {QuitAlert::kTemplate,
         [] { return QuitAlert::create(LM::getText("quitGameAlert"), {}, {}, true) != nullptr; }},
        {Alert::kTemplate,
         [] { return Alert::create(LM::getText("skillTuto1"), {}, {}, false) != nullptr; }},
    };
    return screens;
}

}  // namespace brv::bench
