#include "data/tables/items/CoinItemVO.hpp"

#include "data/text/LM.hpp"

namespace brv {

// Puts the pack's amount into the "coinsadd_" text.
std::string CoinItemVO::name() const { return LM::getText("coinsadd_", num); }

}  // namespace brv
