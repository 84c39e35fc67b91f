#pragma once
// The pairings of a cup round, computed from the cup's lists at each call and never stored.
// In a group round each group of four plays a fixed schedule; in a knockout round the two
// entries with the same pairing key meet, the one listed first at home (away in a second leg).

#include <memory>
#include <optional>
#include <vector>

#include "career/league/EncounterVO.hpp"
#include "data/career/CupStatusVO.hpp"

namespace brv {

class CupEncounterUtil {
public:
    // Every pairing of the round: group by group in the group stage; empty once the cup is
    // over.
    static std::vector<EncounterVO> getEncounterList(int cupRound, const CupStatusVO& cvo);
    // The two matches of one group in a group round 1..6 (4..6 repeat 1..3 with home and away
    // exchanged); empty for any other round or a group without four teams.
    static std::vector<EncounterVO> getEncounterVOInGroup(int round, const CupStatusVO& cvo,
                                                          int group);
    // The team's pairing in that round; nothing when it has none.
    static std::optional<EncounterVO> getEncounterVO(int team, int cupRound,
                                                     const CupStatusVO& cvo);
    // The other side of the team's pairing in that round; 0 when none.
    static int getOpponentTeam(int team, int round, const CupStatusVO& cvo);
    // The pairing in the current round, or (with a third-place match) in the next one, so a
    // finalist sees the final during the third-place round; nothing when out or over.
    static std::optional<EncounterVO> getNextEncounter(int team, const CupStatusVO& vo);
    // The first running cup whose round in that league week is due and has a pairing.
    static std::shared_ptr<CupStatusVO> getNextCup(int leagueRound);
};

}  // namespace brv
