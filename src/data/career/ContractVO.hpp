#pragma once
// The terms of a signed contract: fee, salary, awards and the targets that earn them.

#include <memory>

namespace brv {

struct ContractVO {
    int id = 0;
    int transterFee = 0;
    int salary = 0;
    int goalAward = 0;
    int assitAward = 0;
    int finalAward = 0;
    int goalNum = 0;
    int assistNum = 0;
    float goalRatio = 0.0f;
    float passRatio = 0.0f;
    float dribbleRatio = 0.0f;
    int teamOrder = 0;
    int cupOrder = 0;

    std::shared_ptr<ContractVO> clone() const { return std::make_shared<ContractVO>(*this); }

    bool operator==(const ContractVO&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(id, transterFee, salary, goalAward, assitAward, finalAward, goalNum, assistNum,
           goalRatio, passRatio, dribbleRatio, teamOrder, cupOrder);
    }
};

}  // namespace brv
