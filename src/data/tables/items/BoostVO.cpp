/*
 * Derives a boost's text key and picture path from its kind and id: id 101 with addSalary 50 gives
 * "agent101" and "items/coinBoost101".
 */
#include "data/tables/items/BoostVO.hpp"

#include "data/text/LM.hpp"

namespace brv {

std::string BoostVO::textKey() const {
    return (isBoostCoin() ? "agent" : "trainer") + std::to_string(id);
}

std::string BoostVO::name() const { return LM::getText(textKey()); }

std::string BoostVO::icon() const {
    return (isBoostCoin() ? "items/coinBoost" : "items/expBoost") + std::to_string(id);
}

}  // namespace brv
