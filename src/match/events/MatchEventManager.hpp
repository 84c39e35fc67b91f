#pragma once
// The timeline of the player's match: every chance drawn before kick-off with the starts and
// ends of both halves, and the events made during play (an end on demand, extra time, the
// bought goal attempt). A component of the match object.

#include <deque>
#include <vector>

#include "data/match/KickType.hpp"
#include "data/match/MatchEventVO.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class MatchEventManager : public Component {
public:
    // Draws the whole timeline; called once when the match starts.
    void initEvents(int myTeam, int enemeyTeam, int homeTeam, int awayTeam);

    // The first listed event of that minute and part, or null.
    MatchEventVO* getMatchEventByTime(int time, bool firstHalf, bool isExtraTime);
    // A new end event of that minute and part, not listed.
    MatchEventVO getEndEvent(int time, bool isFirstHalf, bool isET) const;
    // A new extra-time start event, not listed.
    MatchEventVO getETStartEvent() const;
    // Lists an extra-time chance: the player's moment, or an opponent chance.
    void addETEvent(bool myChance, int currentTime);
    // Four extra-time minutes in 4..30, four apart, in the order they were drawn.
    static std::vector<int> getETEventTimes();
    // Lists the bought goal attempt at that minute; an event already there moves a minute on.
    void addGoalAttempEvent(int currentTime, bool firstHalf);
    // Lists a moment of the player at that minute.
    MatchEventVO& addPlayerChance(int currentTime, bool firstHalf);
    MatchEventVO& addPlayerChance(int currentTime, bool firstHalf, KickType action);

    // An older way of giving the listed events their minutes, kept for the debug tools: each
    // takes a free minute of 2..44 or 46..90-95 (the first own moment one in the first half)
    // and blocks its neighbours.
    void assginEventsTime();

    int getPlayerChanceNum() const;
    int getPlayerOrgChanceNum() const { return orgPlayerTriggerNum; }
    int getPlayerExtraChanceNum() const { return extraPlayerTriggerNum; }
    // The largest minute of the listed events; 0 for none.
    int getLastEventTime() const;

    // A deque: events made during play never move the ones the timeline is playing.
    const std::deque<MatchEventVO>& eventList() const { return _eventList; }
    std::deque<MatchEventVO>& eventList() { return _eventList; }

    int orgPlayerTriggerNum = 0;
    int extraPlayerTriggerNum = 0;  // never written
    int totalPlayerTriggerNum = 0;  // including the extra chance of the attack-boost shoes

private:
    void addSpecialEvents();
    // Development runs only: sorts the timeline by overall minute and logs its chances.
    void logTimeline();
    // A new event with the fixture's teams set.
    MatchEventVO newEvent() const;

    std::deque<MatchEventVO> _eventList;
    int _myTeam = 0;
    int _enemeyTeam = 0;
    int _homeTeam = 0;
    int _awayTeam = 0;
};

}  // namespace brv
