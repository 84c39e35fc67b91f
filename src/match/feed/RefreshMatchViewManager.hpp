#pragma once
// The written commentary of the player's match: listens to the simulator's messages on the
// match object, picks a line of the right category with the teams and the player filled in,
// and adds a row. The match screen shows each row as it is added. Once a match each, a row
// shows the attack-boost and the defence-boost shoes at work.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "match/feed/MatchFeedRow.hpp"

namespace brv {

class MatchSimulator;

class RefreshMatchViewManager : public Component {
public:
    // The event is the player's own moment.
    bool getIsPlayerTrigger(const MatchEventVO& vo) const;
    // Appends a row and announces it.
    void addRender(const MatchEventVO& vo, const std::string& desc, bool isGoalEvent,
                   bool isMissEvent, bool isShootEvent, bool isPreshotEvent, bool isShield,
                   bool isAttackBoost);

    const std::vector<MatchFeedRow>& rows() const { return rows_; }
    // The screen adds the row to its list and scrolls to the end.
    Signal<const MatchFeedRow&> rowAdded;

protected:
    void awake() override;
    void start() override;

private:
    void handle(const char* message, void (RefreshMatchViewManager::*handler)(const MatchEventVO&));
    void onAttack(const MatchEventVO& vo);
    void onPreShoot(const MatchEventVO& vo);
    void onShoot(const MatchEventVO& vo);
    void onGoal(const MatchEventVO& vo);
    void onPassResult(const MatchEventVO& vo);
    void onDribbleResult(const MatchEventVO& vo);
    void onShootResult(const MatchEventVO& vo);
    void onMatchStart(const MatchEventVO& vo);
    void onFirstHalfEnd(const MatchEventVO& vo);
    void onSecondHalfEnd(const MatchEventVO& vo);
    void onETStart(const MatchEventVO& vo);
    void onETEnd(const MatchEventVO& vo);

    // A line of the category about the chance's teams, never the previous row's line again.
    std::string chanceLine(int category, const MatchEventVO& vo, const std::string& name);
    // A line of the category about the fixture's teams, with no player.
    std::string fixtureLine(int category, const MatchEventVO& vo);
    std::string pickLine(int category, const MatchEventVO& vo, int team1, int team2,
                         const std::string& name);
    // The career's player for his own moments, else the attacker who shot.
    std::string playerName(const MatchEventVO& vo, bool clampIndex) const;
    static std::string attackerName(const MatchEventVO& vo, bool clampIndex);
    bool showsAttackBoost(const MatchEventVO& vo) const;
    bool showsShield(const MatchEventVO& vo) const;

    MatchSimulator* _simulator = nullptr;
    std::vector<MatchFeedRow> rows_;
};

}  // namespace brv
