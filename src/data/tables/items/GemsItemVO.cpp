/*
 * Names a gem pack by its amount: num 50 gives the "gems" text followed by " + 50".
 */
#include "data/tables/items/GemsItemVO.hpp"

#include "data/text/LM.hpp"

namespace brv {

std::string GemsItemVO::name() const { return LM::getText("gems") + " + " + std::to_string(num); }

}  // namespace brv
