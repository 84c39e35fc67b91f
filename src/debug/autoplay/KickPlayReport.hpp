#pragma once
// What a run of the automatic kick player came to: goal rates by aiming policy, by kind of
// level, by keeper strength and by kind, difficulty and policy; the attempts that did not end,
// met a non-number or saw a figure fault, and those whose play is not built; the behaviour
// states no attempt entered; and one hash of every outcome in order, which two runs of the
// same seed must share.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "debug/autoplay/KickTestPlayer.hpp"

namespace brv {

struct KickRate {
    int attempts = 0;
    int goals = 0;
    double rate() const { return attempts == 0 ? 0.0 : double(goals) / double(attempts); }
};

class KickPlayReport {
public:
    KickPlayReport(const std::vector<KickPlayCase>& cases,
                   const std::vector<KickAttemptOutcome>& outcomes);

    int attempts() const { return static_cast<int>(outcomes_.size()); }
    int notEnded() const { return notEnded_; }
    int nonFinite() const { return nonFinite_; }
    int faults() const { return faults_; }
    int notBuilt() const { return notBuilt_; }
    // "attempt 12: keeper: 6.1 s of play in KeeperFlyLowAI", the first few of them.
    const std::vector<std::string>& faultExamples() const { return faultExamples_; }
    uint64_t hash() const { return hash_; }

    // Keyed by the case's policy, kind and keeper names, and by pairs of them ("aimed / weak").
    const std::map<std::string, KickRate>& byPolicy() const { return byPolicy_; }
    const std::map<std::string, KickRate>& byKind() const { return byKind_; }
    const std::map<std::string, KickRate>& byKeeper() const { return byKeeper_; }
    const std::map<std::string, KickRate>& byPolicyAndKeeper() const { return byPolicyKeeper_; }
    const std::map<std::string, KickRate>& byKindAndKeeper() const { return byKindKeeper_; }
    // Keyed "corner / low / aimed", for the cases that stand for one end of a career.
    const std::map<std::string, KickRate>& byKindDifficultyAndPolicy() const {
        return byKindDifficultyPolicy_;
    }

    // The states that exist and those the run entered; the text then lists the ones missed.
    void setStates(const std::set<std::string>& all, const std::set<std::string>& entered);
    const std::vector<std::string>& neverEntered() const { return neverEntered_; }
    const std::map<std::string, int>& reasons() const { return reasons_; }

    // The tables as text, one "name attempts goals rate" line each.
    std::string text() const;

private:
    std::vector<KickAttemptOutcome> outcomes_;
    std::map<std::string, KickRate> byPolicy_, byKind_, byKeeper_, byPolicyKeeper_, byKindKeeper_,
        byKindDifficultyPolicy_;
    std::map<std::string, int> reasons_;
    int notEnded_ = 0;
    int nonFinite_ = 0;
    int faults_ = 0;
    int notBuilt_ = 0;
    std::vector<std::string> faultExamples_;
    int allStates_ = 0;
    std::vector<std::string> neverEntered_;
    uint64_t hash_ = 0;
};

}  // namespace brv
