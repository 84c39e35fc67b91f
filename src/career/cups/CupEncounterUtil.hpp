#pragma once
// TODO: owned by the cup rules; the least body that lets the league rules run while no cup is
// running. Replace with the real cup pairings.

#include <optional>
#include <vector>

#include "career/league/EncounterVO.hpp"
#include "data/career/CupStatusVO.hpp"

namespace brv {

class CupEncounterUtil {
public:
    static std::vector<EncounterVO> getEncounterList(int /*cupRound*/, const CupStatusVO& /*cvo*/) {
        return {};
    }
    static std::optional<EncounterVO> getEncounterVO(int /*team*/, int /*cupRound*/,
                                                     const CupStatusVO& /*cvo*/) {
        return std::nullopt;
    }
};

}  // namespace brv
