#pragma once
// The running state of one cup inside a career: each entrant's record, the group list and the
// knockout lists from the last 32 down to the final, the next cup round and the player's own
// matches in it.

#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <vector>

#include "data/career/KnokoutTeam.hpp"
#include "data/career/RecordCloner.hpp"
#include "data/career/RoundRecords.hpp"
#include "data/career/TeamStatusVO.hpp"

namespace brv {

struct CupVO;

struct CupStatusVO {
    std::vector<std::shared_ptr<TeamStatusVO>> teamsStatus;  // in draw order
    std::vector<KnokoutTeam> knokoutTeams32;
    std::vector<KnokoutTeam> knokoutTeams16;
    std::vector<KnokoutTeam> knokoutTeams8;
    std::vector<KnokoutTeam> knokoutTeams4;
    std::vector<KnokoutTeam> knokoutTeams2;  // the third-place match
    std::vector<KnokoutTeam> knokoutTeams1;  // the final
    int cupID = 0;
    int round = 1;  // the cup round to be played next
    std::vector<RoundRecords> records;
    int replacedNationalTeam = 0;  // whose place the player's national team took; 0 = none

    // The cup's configuration; null (logged) when the cup table lacks the id.
    const CupVO* info() const;
    // Past the last round (a cup the table lacks counts as over).
    bool isCupEnd() const;
    int playerGoals() const;
    int playerAssists() const;

    void cloneRefs(RecordCloner& clone) { clone.all(teamsStatus); }

    template <class Archive>
    void serialize(Archive& ar) {
        ar(teamsStatus, knokoutTeams32, knokoutTeams16, knokoutTeams8, knokoutTeams4, knokoutTeams2,
           knokoutTeams1, cupID, round, records, replacedNationalTeam);
    }
};

}  // namespace brv
