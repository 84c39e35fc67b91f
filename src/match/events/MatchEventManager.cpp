/*
 * Holds the match timeline in _eventList. initEvents asks AssignEvents for the counts and the
 * drawn chances, turns each into an event with a minute relative to its half, and then adds the
 * start and end markers. Later calls append extra-time events, goal attempts and further player
 * chances, and getMatchEventByTime looks events up by minute, half and extra-time flag. newEvent
 * supplies the three team fields for every event built here.
 */
#include "match/events/MatchEventManager.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"
#include "match/events/AssignEvents.hpp"

namespace brv {

namespace {
constexpr int kHalfMinutes = 45;
constexpr int kSecondHalfEndGap = 2;   // minutes after the last listed one
constexpr float kDribbleShare = 0.4f;  // of the own chances that are no shots
constexpr int kETFirstMin = 4;
constexpr int kETFirstMax = 10;
constexpr int kETStep = 4;
constexpr int kETLast = 30;
constexpr int kETChances = 4;
// The older minute draw: 2..44, then 46 to a last minute of 90..95.
constexpr int kOldFirstMinute = 2;
constexpr int kOldSecondHalfFirst = 46;
constexpr int kOldLastMin = 90;
constexpr int kOldLastMax = 95;

// Picks the action of an own chance that is no shot. In round 1 of season 1 the result is PASS
// whatever was drawn.
KickType noShotKind() {
    const auto& career = CookieForLeague::currentLeagueData();
    bool firstWeek = career && career->season == 1 && career->round <= 1;
    // Drawn even in the first week, so the sequence of draws does not depend on it.
    bool dribble = Random::value() <= kDribbleShare;
    return !firstWeek && dribble ? KickType::DRIBBLE : KickType::PASS;
}

const char* kindName(KickType kind) {
    // Indexed by the enum's numeric value, so the order here has to follow KickType; a value past
    // the end gives "?".
    static constexpr const char* kNames[] = {"NORMAL",  "CORNOR", "SLIDELINE", "FREEKICK",
                                             "PENALTY", "PASS",   "DRIBBLE"};
    auto dex = static_cast<size_t>(kind);
    return dex < std::size(kNames) ? kNames[dex] : "?";
}
}  // namespace

MatchEventVO MatchEventManager::newEvent() const {
    MatchEventVO vo;
    vo.myTeam = _myTeam;
    vo.homeTeam = _homeTeam;
    vo.awayTeam = _awayTeam;
    return vo;
}

void MatchEventManager::initEvents(int myTeam, int enemeyTeam, int homeTeam, int awayTeam) {
    _myTeam = myTeam;
    _enemeyTeam = enemeyTeam;
    _homeTeam = homeTeam;
    _awayTeam = awayTeam;
    int myChance = 0;
    int oppChance = 0;
    AssignEvents::setTeamChances(myTeam, enemeyTeam, homeTeam, awayTeam, myChance, oppChance);
    orgPlayerTriggerNum = myChance;
    totalPlayerTriggerNum = myChance + AssignEvents::getExtraChance();
    // The draw adds the attack boots' one extra chance itself, so the timeline holds exactly
    // totalPlayerTriggerNum own chances.
    for (const DrawnChance& chance : AssignEvents::getEvents(myChance, oppChance)) {
        MatchEventVO vo = newEvent();
        vo.isFirstHalf = chance.time <= kHalfMinutes;
        // Drawn minutes run through the whole match, while events count from the start of their
        // half: 44 stays 44, 46 becomes 1 and 95 becomes 50.
        vo.time = vo.isFirstHalf ? chance.time : chance.time - kHalfMinutes;
        vo.attackTeam = chance.isMyTeamEvent ? myTeam : enemeyTeam;
        if (chance.isMyTeamEvent) {
            vo.playerTrigger = true;
            // A shot keeps the action a fresh MatchEventVO has; only non-shots draw between pass
            // and dribble.
            vo.action = chance.isShootChance ? MatchEventVO().action : noShotKind();
        }
        _eventList.push_back(vo);
    }
    // Has to follow the loop, because the end of the second half is placed after the latest listed
    // minute.
    addSpecialEvents();
    if (isEditorRun()) logTimeline();
}

void MatchEventManager::logTimeline() {
    // A development run shows the drawn timeline in minute order.
    std::stable_sort(
        _eventList.begin(), _eventList.end(),
        [](const MatchEventVO& a, const MatchEventVO& b) { return a.fullTime() < b.fullTime(); });
    // The sort above reorders _eventList itself, so in a development run the stored order is by
    // minute as well. The start and end markers are left out of the log.
    for (const MatchEventVO& vo : _eventList)
        if (!vo.isStartEvent && !vo.isEndEvent)
            log::warn("match event at {}: {} {}", vo.fullTime(), kindName(vo.action),
                      vo.attackTeam == _myTeam ? "own team" : "opponent");
}

void MatchEventManager::addSpecialEvents() {
    MatchEventVO start = newEvent();
    start.time = 1;
    start.isFirstHalf = true;
    start.isStartEvent = true;
    _eventList.push_back(start);
    MatchEventVO end = newEvent();
    end.time = kHalfMinutes;
    end.isFirstHalf = true;
    end.isEndEvent = true;
    _eventList.push_back(end);
    MatchEventVO secondStart = newEvent();
    secondStart.time = 1;
    secondStart.isStartEvent = true;
    _eventList.push_back(secondStart);
    MatchEventVO secondEnd = newEvent();
    // The first half's end at 45 is already listed, so this is at least 47. A last chance at
    // overall minute 95 is stored as 50 and puts the end at 52, while one at 80 is stored as 35
    // and leaves it at 47.
    secondEnd.time = getLastEventTime() + kSecondHalfEndGap;
    secondEnd.isEndEvent = true;
    _eventList.push_back(secondEnd);
}

// Compares minutes within their half and ignores which half they belong to; an empty list gives 0.
int MatchEventManager::getLastEventTime() const {
    int last = 0;
    for (const MatchEventVO& vo : _eventList) last = std::max(last, vo.time);
    return last;
}

// Returns the first match in list order, or null if there is none. The pointer leads to the listed
// event itself, so writing through it changes the timeline.
MatchEventVO* MatchEventManager::getMatchEventByTime(int time, bool firstHalf, bool isExtraTime) {
    for (MatchEventVO& vo : _eventList)
        if (vo.time == time && vo.isFirstHalf == firstHalf && vo.isExtraTime == isExtraTime)
            return &vo;
    return nullptr;
}

// Only builds the event; unlike the add methods it leaves _eventList untouched, and the same goes
// for getETStartEvent.
MatchEventVO MatchEventManager::getEndEvent(int time, bool isFirstHalf, bool isET) const {
    MatchEventVO vo = newEvent();
    vo.time = time;
    vo.isFirstHalf = isFirstHalf;
    vo.isExtraTime = isET;
    vo.isEndEvent = true;
    return vo;
}

MatchEventVO MatchEventManager::getETStartEvent() const {
    MatchEventVO vo = newEvent();
    vo.isStartEvent = true;
    vo.isExtraTime = true;
    return vo;
}

void MatchEventManager::addETEvent(bool myChance, int currentTime) {
    MatchEventVO vo = newEvent();
    vo.time = currentTime;
    vo.isExtraTime = true;
    vo.playerTrigger = myChance;
    vo.attackTeam = myChance ? _myTeam : _enemeyTeam;
    _eventList.push_back(vo);
}

std::vector<int> MatchEventManager::getETEventTimes() {
    std::vector<int> candidates;
    // A start drawn from 4 to 10 and steps of 4 give six or seven candidates: 4, 8, up to 28, or
    // 10, 14, up to 30. Four of them are taken, at least 4 minutes apart and in the order drawn,
    // not sorted.
    for (int m = Random::range(kETFirstMin, kETFirstMax + 1); m <= kETLast; m += kETStep)
        candidates.push_back(m);
    return AssignEvents::takeRandom(std::move(candidates), kETChances);
}

void MatchEventManager::addGoalAttempEvent(int currentTime, bool firstHalf) {
    MatchEventVO vo = newEvent();
    vo.time = currentTime;
    vo.isFirstHalf = firstHalf;
    vo.isGoalAttempt = true;
    vo.playerTrigger = true;
    vo.attackTeam = _myTeam;
    vo.action = KickType::NORMAL;
    // Makes room at the attempt's minute: a chance listed at 30 moves to 31. Only the first match
    // is moved, and the search runs before the new event is appended, so the attempt cannot shift
    // itself.
    for (MatchEventVO& listed : _eventList)
        if (listed.time == currentTime && listed.isFirstHalf == firstHalf) {
            ++listed.time;
            break;
        }
    _eventList.push_back(vo);
}

MatchEventVO& MatchEventManager::addPlayerChance(int currentTime, bool firstHalf) {
    MatchEventVO vo = newEvent();
    vo.time = currentTime;
    vo.isFirstHalf = firstHalf;
    vo.playerTrigger = true;
    vo.attackTeam = _myTeam;
    _eventList.push_back(vo);
    return _eventList.back();
}

MatchEventVO& MatchEventManager::addPlayerChance(int currentTime, bool firstHalf, KickType action) {
    MatchEventVO& vo = addPlayerChance(currentTime, firstHalf);
    // The reference leads to the entry just appended, so this sets the action in the timeline and
    // not on a copy.
    vo.action = action;
    return vo;
}

void MatchEventManager::assginEventsTime() {
    std::vector<int> free;
    for (int m = kOldFirstMinute; m < kHalfMinutes; ++m) free.push_back(m);
    int last = Random::range(kOldLastMin, kOldLastMax + 1);
    for (int m = kOldSecondHalfFirst; m <= last; ++m) free.push_back(m);
    bool firstMoment = true;
    for (MatchEventVO& vo : _eventList) {
        if (free.empty()) return;
        // The search needs ascending minutes; they are filled in that way, and erase_if keeps the
        // order.
        auto firstHalfEnd = std::lower_bound(free.begin(), free.end(), kOldSecondHalfFirst);
        // The first player chance in the list is kept to the first half, as long as a minute there
        // is still free; later events draw from everything left.
        bool early = vo.playerTrigger && firstMoment && firstHalfEnd != free.begin();
        if (vo.playerTrigger) firstMoment = false;
        auto end = early ? firstHalfEnd : free.end();
        int m = free[static_cast<size_t>(Random::range(0, static_cast<int>(end - free.begin())))];
        vo.isFirstHalf = m < kOldSecondHalfFirst;
        vo.time = vo.isFirstHalf ? m : m - kHalfMinutes;
        // Taking the neighbours out too keeps events at least two minutes apart: drawing 20
        // removes 19, 20 and 21. Once nothing is free, the remaining events keep the times they
        // had.
        std::erase_if(free, [m](int f) { return f >= m - 1 && f <= m + 1; });
    }
}

// Goal attempts and own extra-time chances also set playerTrigger, so they count here as soon as
// they are added.
int MatchEventManager::getPlayerChanceNum() const {
    return static_cast<int>(std::count_if(_eventList.begin(), _eventList.end(),
                                          [](const MatchEventVO& vo) { return vo.playerTrigger; }));
}

}  // namespace brv
