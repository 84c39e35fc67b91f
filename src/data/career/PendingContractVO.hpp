#pragma once
// A contract offer under negotiation, with the club's hidden limits and the state of the talks.

#include <cereal/types/memory.hpp>
#include <memory>

#include "data/career/ContractVO.hpp"
#include "data/career/RecordCloner.hpp"

namespace brv {

struct PendingContractVO {
    int extraTransterFee = 0;
    int extraSalary = 0;
    int team = 0;
    bool closed = false;
    bool canNegotiate = true;
    bool teamAccepted = false;
    std::shared_ptr<ContractVO> contract;  // may be absent
    int orgSalary = 0;
    int orgTransferFee = 0;
    int maxSalary = 0;
    int maxTransferFee = 0;
    bool isCurrentSeaonContract = false;
    int negotiateRounds = 0;

    void cloneRefs(RecordCloner& clone) { contract = clone(contract); }

    template <class Archive>
    void serialize(Archive& ar) {
        ar(extraTransterFee, extraSalary, team, closed, canNegotiate, teamAccepted, contract,
           orgSalary, orgTransferFee, maxSalary, maxTransferFee, isCurrentSeaonContract,
           negotiateRounds);
    }
};

}  // namespace brv
