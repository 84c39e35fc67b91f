/*
 * Shows one team's figures in a league or a cup, chosen by whether leagueIndex is empty. create()
 * sets the ids on the new component, and start() fills the shared header before it branches to
 * showCup() or showLeague(). Both find the team's record, work out the matches played and the
 * place, and pass them to showTeam(); the leader blocks are filled separately through
 * showLeader(). g_instance keeps one popup open at a time.
 */
#include "ui/league/TeamInfoView.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/pickers/TeamStarBar.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

InstanceSlot<TeamInfoView> g_instance("TeamInfoView");

// Counts the score lines that satisfy the test. The three tests used below exclude one another and
// cover each possible score, so wins, draws and losses add up to the number of lines.
template <class Counts>
int countLines(const TeamStatusVO& tvo, Counts counts) {
    return static_cast<int>(
        std::count_if(tvo.simpleRoundRecords.begin(), tvo.simpleRoundRecords.end(), counts));
}

// Null entries in the list are skipped, and a team that is not listed gives null. The callers take
// get() from the returned pointer inside the showTeam() call, so the temporary keeps the record
// alive until that call ends.
std::shared_ptr<TeamStatusVO> recordIn(const std::vector<std::shared_ptr<TeamStatusVO>>& list,
                                       int team) {
    auto it = std::find_if(list.begin(), list.end(),
                           [team](const auto& t) { return t && t->id == team; });
    return it == list.end() ? nullptr : *it;
}

// These two overloads let the single showLeader() template read the count from either kind of
// ranking entry.
int countOf(const PlayerScoreVO& scorer) { return scorer.goals; }
int countOf(const PlayerAssitVO& assister) { return assister.assits; }

}  // namespace

// The block name serves twice in the widget path: "r3" leads to "Panel/r3/r3" for the heading,
// then "Panel/r3/r31", "r32" and "r33" for name, count and place.
const TeamInfoView::LeaderBlock TeamInfoView::kScorerBlock{"r3", "topScorerForTeam", "goals_"};
const TeamInfoView::LeaderBlock TeamInfoView::kAssisterBlock{"r4", "topAssistForTeam", "assists_"};

TeamInfoView* TeamInfoView::instance() { return g_instance.get(); }

TeamInfoView* TeamInfoView::create(int teamID, const std::string& leagueIndex, int cupID) {
    if (g_instance) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<TeamInfoView>();
    // The ids are set after the component is added, so awake() does not use them; whatever depends
    // on them belongs in start() or later.
    view->teamID = teamID;
    view->leagueIndex = leagueIndex;
    view->cupID = cupID;
    return view;
}

int TeamInfoView::getWin(const TeamStatusVO& tvo) {
    return countLines(tvo, [](const auto& s) { return s.myTeamGoals > s.opponentGoals; });
}
int TeamInfoView::getDraw(const TeamStatusVO& tvo) {
    return countLines(tvo, [](const auto& s) { return s.myTeamGoals == s.opponentGoals; });
}
int TeamInfoView::getLose(const TeamStatusVO& tvo) {
    return countLines(tvo, [](const auto& s) { return s.myTeamGoals < s.opponentGoals; });
}

void TeamInfoView::awake() {
    // A popup that loses the claim is marked, so that start() does no work on it.
    _duplicate = !g_instance.claimOrDestroy(*this);
    if (_duplicate) return;
    if (GameObject* stars = UiPath::find(gameObject(), "Panel/top/stars"))
        stars->addComponent<TeamStarBar>();
    bindButton(*this, "Panel/closeBtn", [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void TeamInfoView::start() {
    if (_duplicate) return;
    auto team = TeamsConfigProxy::instance().getTeamVOByID(teamID);
    // showCup() and showLeague() fetch the team again and use it without a test, and showLeague()
    // does the same with the career. This check is what permits that.
    if (!team || !CookieForLeague::currentLeagueData()) {
        log::error("The team popup found no team {} or no career", teamID);
        return;
    }
    if (auto* stars = gameObject().getComponentInChildren<TeamStarBar>())
        stars->setStar(team->star);
    if (auto* crest = UiPath::get<UiImage>(gameObject(), "Panel/top/crest"))
        crest->setSource(MatchDayInfo::crest(teamID));
    const NationVO* nation = NationConfProxy::instance().getNationByID(team->nationID);
    GameObject* flag = UiPath::find(gameObject(), "Panel/top/flag");
    if (auto* image = flag ? flag->getComponentInChildren<UiImage>() : nullptr)
        image->setSource(nation ? nation->icon() : std::string());
    if (leagueIndex.empty()) {
        showCup();
    } else {
        showLeague();
    }
}

void TeamInfoView::onDestroy() { g_instance.clearIf(this); }

void TeamInfoView::showCup() {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(teamID);
    setText("Panel/top/nameTxt", NationNames::ofTeam(*team));
    auto cup = CupSimulator::getCupStatusVO(cupID);
    const CupVO* info = cup ? cup->info() : nullptr;
    if (GameObject* banner = UiPath::find(gameObject(), "Panel/cup")) banner->setActive(true);
    setText("Panel/cup/Text", info ? info->name : std::string());
    if (auto* trophy = UiPath::get<UiImage>(gameObject(), "Panel/cup/icon"))
        trophy->setSource(info ? "trophies/cup" + std::to_string(cupID) : std::string());
    if (!info) {
        log::warn("The team popup found no running cup {}", cupID);
        // Without a running cup the figures are drawn as zeros, and the scorer and assister blocks
        // are not filled.
        showTeam(nullptr, 0, 0);
        return;
    }
    // While the cup's round is within the group stage the row is shown. Hiding the parent of r11
    // takes r12 with it, so matches played and group place disappear together in the knockout
    // rounds.
    bool groups = cup->round <= info->totalRoundsInGroupStage();
    if (GameObject* r11 = UiPath::find(gameObject(), "Panel/stats/r1/r11"))
        if (GameObject* block = r11->parent()) block->setActive(groups);
    // The current round is not counted as played: in round 5 the result is 4. The cap keeps a
    // round number that has run past the end from showing more than the cup's total.
    int played = std::min(info->totalRounds(), cup->round - 1);
    showTeam(recordIn(cup->teamsStatus, teamID).get(), played,
             CupSimulator::getTeamOrderInGroupStage(teamID, *cup));
    setTopScorer(cupID);
    setTopAssister(cupID);
}

void TeamInfoView::showLeague() {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(teamID);
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    if (GameObject* banner = UiPath::find(gameObject(), "Panel/cup")) banner->setActive(false);
    setText("Panel/top/nameTxt", team->name + " - " + (league ? league->name : leagueIndex));
    const LeagueStatusVO& career = *CookieForLeague::currentLeagueData();
    const TeamStatusList* teams = career.teamsStatus.find(leagueIndex);
    // An unknown league caps the count at 0. In round 0 the result would be -1, which showTeam()
    // raises to 0.
    int played = std::min(league ? league->totalRounds : 0, career.round - 1);
    // Kept in a local because getTeamOrder() takes the address of the sorted list.
    TeamStatusList sorted = StatisticsUtil::getSortedTeams(leagueIndex);
    showTeam(teams ? recordIn(*teams, teamID).get() : nullptr, played,
             StatisticsUtil::getTeamOrder(teamID, &sorted));
    setTopScorer(leagueIndex);
    setTopAssister(leagueIndex);
}

// Accepts a missing record: an empty one takes its place, so the labels still get written, with no
// wins, draws, losses or goals. The played count and the position come from the caller and do not
// depend on the record.
void TeamInfoView::showTeam(const TeamStatusVO* tvo, int played, int position) {
    if (!tvo) log::warn("The team popup found no record of team {} there", teamID);
    TeamStatusVO none;
    const TeamStatusVO& t = tvo ? *tvo : none;
    setText("Panel/stats/r1/r11", LM::getText("rounds_", std::max(0, played)));
    setText("Panel/stats/r1/r12", LM::getText("teamPos_", position));
    setText("Panel/stats/r13", LM::getText("points_", t.points()));
    setText("Panel/stats/r21", LM::getText("win_", getWin(t)));
    setText("Panel/stats/r22", LM::getText("draw_", getDraw(t)));
    setText("Panel/stats/r23", LM::getText("lose_", getLose(t)));
    setBall(t);
}

// Sums the goals over the score lines. Lines of 2-1 and 0-3 give 2 for, 4 against and a difference
// of -2.
void TeamInfoView::setBall(const TeamStatusVO& tvo) {
    int goalsFor = 0;
    int against = 0;
    for (const SimpleRoundRecords& s : tvo.simpleRoundRecords) {
        goalsFor += s.myTeamGoals;
        against += s.opponentGoals;
    }
    setText("Panel/stats/r51", LM::getText("gf_", goalsFor));
    setText("Panel/stats/r52", LM::getText("ga_", against));
    setText("Panel/stats/r53", LM::getText("gd_", goalsFor - against));
}

// The string overloads read the league rankings and the int overloads the cup rankings; the block
// passed along decides which widgets and texts are used.
void TeamInfoView::setTopScorer(const std::string& league) {
    showLeader(StatisticsUtil::getTopScores(league, true), kScorerBlock);
}
void TeamInfoView::setTopScorer(int cup) {
    showLeader(CupSimulator::getTopScores(cup, true), kScorerBlock);
}
void TeamInfoView::setTopAssister(const std::string& league) {
    showLeader(StatisticsUtil::getTopAssister(league, true), kAssisterBlock);
}
void TeamInfoView::setTopAssister(int cup) {
    showLeader(CupSimulator::getTopAssisters(cup, true), kAssisterBlock);
}

// Relies on the ranking being sorted, since the team's first entry is taken as its best. An entry
// at index 4 is shown as place 5. The place is passed as text, not as a number, so that the same
// line can carry "N/A".
template <class Entry>
void TeamInfoView::showLeader(const std::vector<Entry>& ranking, const LeaderBlock& block) {
    const int at = leaderOf(ranking, teamID);
    const Entry* leader = at < 0 ? nullptr : &ranking[static_cast<size_t>(at)];
    const std::string base = std::string("Panel/") + block.name + "/" + block.name;
    setText(base, LM::getText(block.headingKey));
    setText(base + "1", leader ? leader->name : std::string(kNone));
    setText(base + "2", LM::getText(block.countKey, leader ? countOf(*leader) : 0));
    setText(base + "3",
            LM::getText("order_", leader ? std::to_string(at + 1) : std::string(kNone)));
}

void TeamInfoView::close() {
    // The button and the back key both lead here, so the flag keeps a second call from repeating
    // the sound and the destroy.
    if (_closing) return;
    _closing = true;
    UiSound::click();
    engine().destroy(&gameObject());
}

void TeamInfoView::setText(const std::string& path, const std::string& text) {
    // A label that the template lacks is skipped, so the other labels are still filled.
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

}  // namespace brv
