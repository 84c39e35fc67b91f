#pragma once
// TODO: owned by the contract rules; the least body that lets a new career start. Replace with
// the real contract terms.

#include <memory>
#include <string>

#include "data/career/ContractVO.hpp"

namespace brv {

class ContractGenerator {
public:
    static std::shared_ptr<ContractVO> generate(int teamID, const std::string& /*nowLeagueIndex*/) {
        auto contract = std::make_shared<ContractVO>();
        contract->id = teamID;
        return contract;
    }
};

}  // namespace brv
