#pragma once
// Closes a league week: books the player's result and quick-simulates every other fixture of
// the week in every league on a background thread, then moves the career to the next week,
// runs the inbox rules and saves when asked. One at a time.

#include <optional>

#include "career/round/RoundEndWorker.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/match/MatchResult.hpp"

namespace brv {

class HandleEndOfLeagueRoundThread : public RoundEndWorker {
public:
    static constexpr const char* kObjectName = "HandleEndOfLeagueRoundThread";

    // Starts the worker for week round; myResult is empty when the player had no match. While
    // one runs this is refused (logged) and callBack is never called. Returns the worker.
    static HandleEndOfLeagueRoundThread* run(std::optional<MatchResult> myResult, int round,
                                             Action callBack, bool showLoading = true,
                                             bool saveNow = true);
    static HandleEndOfLeagueRoundThread* instance() { return _instance; }
    // Whether the last worker to end failed; the round skipper stops on it.
    static bool lastRunFailed() { return lastRunFailed_; }

    std::optional<MatchResult> myResult;
    int round = 0;

protected:
    void prepare() override;
    void calThread() override;
    bool onDone() override;
    void rollBack() override;
    void clearInstance() override;

private:
    static inline HandleEndOfLeagueRoundThread* _instance = nullptr;
    static inline bool lastRunFailed_ = false;

    // What the thread changes, as it was before.
    struct Backup {
        std::shared_ptr<LeagueStatusVO> career;
        OrderedMap<std::string, TeamStatusList> teamsStatus;
        std::vector<RoundRecords> records;
        int randomIndex = 0;
    };
    Backup backup_;
};

}  // namespace brv
