/*
 * Gives every pack the same name, whatever its product id.
 */
#include "data/tables/items/PackItemVO.hpp"

#include "data/text/LM.hpp"

namespace brv {

std::string PackItemVO::name() const { return LM::getText("wc_pack"); }

}  // namespace brv
