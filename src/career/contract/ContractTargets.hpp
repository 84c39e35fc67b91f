#pragma once
// The season's targets of a contract, judged on the career as it stands before the season
// rolls over: the league place (or staying up), goals, assists, shot accuracy, pass success
// and, for a club in a running cup, the cup placing. Ratios are compared as the whole
// percentages the screens show, so a target that reads 60 % is met by exactly 60 %.

#include <array>
#include <memory>

#include "data/career/ContractVO.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/career/LeagueStatusVO.hpp"

namespace brv {

class ContractTargets {
public:
    // In the order the contract result reveals them.
    enum Target { TEAM_ORDER = 0, GOAL_NUM, ASSIST_NUM, GOAL_RATIO, PASS_RATIO, CUP_ORDER };
    static constexpr int kCount = 6;

    struct Judgement {
        std::array<bool, kCount> met{};
        // The cup target applies: the club plays a running cup and the contract names a place.
        bool cupCounted = false;
        // The first running cup of the club, where its placing is read; null without one.
        std::shared_ptr<CupStatusVO> cup;
        int accuracyPercent = 0;  // the season's shot accuracy as shown
        int passPercent = 0;      // the season's pass success as shown
        // Every target that counts is met.
        bool allMet() const;
    };

    // ratio x 100 rounded to a whole number, halves to even; a ratio that is not a number (no
    // attempts) counts as 0.
    static int percent(float ratio);
    // Judges c on the loaded career (career, which must be CookieForLeague's).
    static Judgement judge(const ContractVO& c, const LeagueStatusVO& career);

private:
    static bool leaguePlaceMet(const ContractVO& c, const LeagueStatusVO& career);
};

}  // namespace brv
