#pragma once
// Closes the current round of one cup: books the player's cup match and quick-simulates the
// round's other pairings on a background thread, then (after at least a second of real time,
// so the overlay does not flash) closes the round through the cup rules, which advance the cup,
// run the inbox rules and save when asked. It never moves the league week. One at a time.

#include <memory>
#include <optional>

#include "career/round/RoundEndWorker.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/match/MatchResult.hpp"

namespace brv {

class HandleEndOfCupRoundThread : public RoundEndWorker {
public:
    static constexpr const char* kObjectName = "HandleEndOfCupRoundThread";
    static constexpr double kMinSeconds = 1.0;  // real time the worker stays up at least

    // Refused (logged, callBack never called) while one runs; returns the worker.
    static HandleEndOfCupRoundThread* run(std::optional<MatchResult> myResult, int cupID,
                                          int cupRound, Action callBack, bool showLoading = true,
                                          bool saveNow = true);
    static HandleEndOfCupRoundThread* instance() { return _instance; }

    std::optional<MatchResult> myResult;
    int round = 0;  // the cup round
    int cupID = 0;
    std::shared_ptr<CupStatusVO> cvo;

protected:
    void prepare() override;
    void calThread() override;
    bool readyToFinish() const override;
    bool onDone() override;
    void rollBack() override;
    void clearInstance() override;

private:
    static inline HandleEndOfCupRoundThread* _instance = nullptr;
    std::optional<CupStatusVO> backup_;
    std::vector<RoundRecords> recordsBackup_;
    int randomIndex_ = 0;
};

}  // namespace brv
