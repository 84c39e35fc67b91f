#include "data/career/CupStatusVO.hpp"

#include "data/career/RoundRecordsSums.hpp"

namespace brv {

int CupStatusVO::playerGoals() const { return sumGoals(records); }
int CupStatusVO::playerAssists() const { return sumAssists(records); }

}  // namespace brv
