#pragma once
// Plays whole careers without a player to exercise the season rules: a new career in save
// slot 0, every own match won through the match skipper on the same object, every other match
// and cup booked by the normal round-end handling, a next-season contract picked at each
// season end, the season rolled over, and a summary of each season in the log. It starts when
// its scene creates it and goes on until it is destroyed, or until seasonsToPlay seasons have
// ended. It sets the debug flags, which stay set for the rest of the process.
//
// Every line it writes begins with kMark.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class SkipMatchComp;
struct LeagueStatusVO;
struct PendingContractVO;

class AutoPlay : public Component {
public:
    static constexpr const char* kMark = ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>  ";
    static constexpr int kTeam = 45;
    static constexpr int kNation = 10015;
    static constexpr const char* kPlayerName = "Teodor Vask";
    static constexpr float kRetrySeconds = 1.0f;        // game time after a refused skip step
    static constexpr float kNewSeasonSeconds = 1.5f;    // game time after the season rollover
    static constexpr float kKeepOwnClubChance = 0.65f;  // of the next contract

    // Seasons to play before onFinished is called and play stops; 0 plays on for ever.
    int seasonsToPlay = 0;
    std::function<void()> onFinished;
    // After each season rollover, with the number of seasons ended so far.
    std::function<void(int seasonsEnded)> onSeasonEnd;

    void start() override;
    void onDestroy() override;

    int leagueOrderForTest() const { return leagueOrder; }

    // The offer that becomes the next contract: the own club's with the chance above (draw at
    // or below it), else the last offer of the list. Null without offers.
    static std::shared_ptr<PendingContractVO> pickNextContract(const LeagueStatusVO& vo,
                                                               float draw);

private:
    void playNextRound();
    Routine retryLater();
    void onRoundEnd();
    void transfer();
    void seasonEnd();
    Routine startNewSeasonLater();
    void newSeason();
    void writeSummary();
    void writeCupSummaries(int side);
    void logJoinedCups(int side);
    static void say(const std::string& text);

    SkipMatchComp* _skiper = nullptr;
    int leagueOrder = 0;
    bool _destroyed = false;
    int seasonsEnded_ = 0;
};

}  // namespace brv
