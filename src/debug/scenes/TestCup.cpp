/*
 * Drives the cup simulator on the current career from keys. A round goes from nextCupRound through
 * playRound, once for each running cup, and its outcome then goes to the log through logResults
 * and to the screen through showKnockout. The career itself is held by CookieForLeague; this
 * component keeps only handles to the bracket and backdrop it opened last. Everything depends on
 * start having made the career, so update ignores the keys while there is none.
 */
#include "debug/scenes/TestCup.hpp"

#include <fmt/format.h>

#include "base/log/Log.hpp"
#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "debug/scenes/TestCareer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/cup/KnockoutView.hpp"

namespace brv {

namespace {

constexpr int kMaxGoals = 3;  // of a side in the club's own cup match

// A team missing from the table is shown by its id, so a log line never lacks a name.
std::string teamName(int id) {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(id);
    return team ? team->name : std::to_string(id);
}

// The running cups, copied: closing a round may change the career's list.
std::vector<std::shared_ptr<CupStatusVO>> runningCups() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return {};
    // Shared pointers keep a cup alive while playRound works on it through a reference, even if
    // the career's list drops it meanwhile.
    std::vector<std::shared_ptr<CupStatusVO>> cups;
    for (const auto& cup : career->cupStatus)
        if (cup && !cup->isCupEnd()) cups.push_back(cup);
    return cups;
}

}  // namespace

void TestCup::start() {
    // The career the slot held before is read once, as the game does when it lists the slots.
    (void)CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(TestCareer::kSlot));
    // Without a career the test stays unfinished; create has already logged the error.
    if (!TestCareer::create(kTeam, kNation)) return;
    for (const auto& cup : CookieForLeague::currentLeagueData()->cupStatus)
        if (cup) listEntrants(*cup);
    finish();
}

void TestCup::listEntrants(const CupStatusVO& cup) {
    log::info("{}", cup.cupID);
    for (const auto& team : cup.teamsStatus)
        if (team)
            log::info("{}  {}  {}", teamName(team->id),
                      WorldSimulator::getTeamLeagueIndex(team->id),
                      CupSimulator::getTeamGroup(team->id, cup));
}

void TestCup::update() {
    // nextCupRound and showSchedule dereference the career unchecked, so this guard has to come
    // before their keys.
    if (!CookieForLeague::currentLeagueData()) return;
    const Input& input = engine().input();
    if (input.keyPressed(Key::G)) {
        // Every pass replaces the bracket of the pass before, so after the sixth only the last one
        // is left open, while the log holds the results of all six.
        for (int i = 0; i < kRoundsOnG; ++i) {
            nextCupRound();
            showResults();
        }
    }
    if (input.keyPressed(Key::Space)) {
        nextCupRound();
        showResults();
    }
    if (input.keyPressed(Key::S)) showSchedule();
    if (input.keyPressed(Key::K)) showKnockout();
    if (input.keyPressed(Key::T)) showTopScorers();
    if (input.keyPressed(Key::A)) showTopAssisters();
}

void TestCup::nextCupRound() {
    const int myTeam = CookieForLeague::currentLeagueData()->myTeam;
    for (const auto& cup : runningCups()) playRound(*cup, myTeam);
}

// Plays one round of one cup in a fixed order: the club's own result is booked first, the
// remaining pairings get theirs next, and the round is closed last, when all results are in.
void TestCup::playRound(CupStatusVO& cup, int myTeam) {
    const int round = cup.round;
    for (const EncounterVO& pairing : CupEncounterUtil::getEncounterList(round, cup)) {
        // If the club has no pairing in this round, nothing is booked here and the whole round is
        // left to the quick results.
        if (!pairing.hasTeam(myTeam)) continue;
        MatchResult result;
        result.team1 = pairing.team1;
        result.team2 = pairing.team2;
        result.team1Goals = Random::between(0, kMaxGoals);
        result.team2Goals = Random::between(0, kMaxGoals);
        CupSimulator::handleMyResult(&result, cup);
        // Stops at the club's first pairing, so at most one random result is booked per cup and
        // round.
        break;
    }
    CupSimulator::handleRestTeamsResults(round, cup.cupID);
    CupSimulator::handleEndOfRound(cup, true);
}

void TestCup::showResults() {
    if (!CookieForLeague::currentLeagueData()) return;
    // Unlike nextCupRound, this also covers cups that have ended, so the results of a final can
    // still be listed.
    for (const auto& cup : CookieForLeague::currentLeagueData()->cupStatus)
        if (cup) logResults(*cup);
    showKnockout();
}

void TestCup::logResults(const CupStatusVO& cup) {
    // The cup's round is taken as the one to be played next: with it at 4, the results of round 3
    // are listed.
    const int round = cup.round - 1;
    log::info(
        "+++++++++++++++++++++++++++++++++++++++++++Match Result"
        "+++++++++++++++++++++++++++++++++++++++++   {}",
        round);
    log::info("cupID----------------{}", cup.cupID);
    for (const MatchResult& r : CupSimulator::getMatchResults(round, cup))
        log::info("{}({}):{}  :  {}({}):{}     {}", teamName(r.team1), r.team1, r.team1Goals,
                  teamName(r.team2), r.team2, r.team2Goals, r.group);
}

void TestCup::showKnockout() {
    // Removes the previous bracket and backdrop before opening new ones, so that repeated calls do
    // not stack them. A handle whose object has already gone yields null and is passed over.
    if (KnockoutView* old = _knockoutView.get()) engine().destroy(&old->gameObject());
    if (GameObject* old = backdrop_.get()) engine().destroy(old);
    // Opened first, so that it lies beneath the bracket.
    if (!bracketBackdrop.empty()) backdrop_ = UiElement::instantiate(bracketBackdrop);
    _knockoutView = Handle<KnockoutView>(KnockoutView::create(kShownCup));
}

void TestCup::showSchedule() {
    const int myTeam = CookieForLeague::currentLeagueData()->myTeam;
    for (const ScheduleVO& s : StatisticsUtil::getLeagueTeamSchedule(myTeam)) {
        if (s.isLeague()) continue;
        std::string line = fmt::format("{} - {}", s.team1, s.team2);
        // A played match gets its score after the team ids, as in "6 - 12     2:1"; one still to
        // come shows the ids alone.
        if (s.isDone) line += fmt::format("     {}:{}", s.team1Goals, s.team2Goals);
        log::info("{}", line);
    }
}

void TestCup::showTopScorers() {
    for (const PlayerScoreVO& p : CupSimulator::getTopScores(kShownCup, true))
        log::info("{}    {}   {}", p.team, p.name, p.goals);
}

void TestCup::showTopAssisters() {
    for (const PlayerAssitVO& p : CupSimulator::getTopAssisters(kShownCup, true))
        log::info("{}    {}   {}", p.team, p.name, p.assits);
}

}  // namespace brv
