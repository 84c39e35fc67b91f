/*
 * Picks an item's name, description and icon by its flags. The three methods test the flags in the
 * same order, which must stay so: an item with both noAds and cele1 then takes all three from
 * noAds.
 */
#include "data/tables/items/OtherItemVO.hpp"

#include "data/tables/items/NameAndDesc.hpp"
#include "data/text/LM.hpp"

namespace brv {

std::string OtherItemVO::name() const {
    if (noAds) return NameAndDesc::ofText("buff_noAds").name;
    if (noEnergyLimit) return NameAndDesc::ofText("buff_noEnergyLimit").name;
    if (energyRecoverFast) return LM::getText("energyRevFastTitle");
    if (cele1) return LM::getText("cele" + std::to_string(id));  // each move has its own name
    // An item with none of these flags has an empty name, description and icon.
    return {};
}

std::string OtherItemVO::desc() const {
    if (noAds) return NameAndDesc::ofText("buff_noAds").desc;
    if (noEnergyLimit) return NameAndDesc::ofText("buff_noEnergyLimit").desc;
    if (energyRecoverFast) return LM::getText("energyRevFast");
    // Celebrations share this description and one icon; just the name depends on the id.
    if (cele1) return LM::getText("celeDesc");
    return {};
}

std::string OtherItemVO::icon() const {
    if (noAds) return "buffs/noAds";
    if (noEnergyLimit) return "buffs/noEnergyLimit";
    if (energyRecoverFast) return "buffs/energyRecoverFast";
    if (cele1) return "buffs/cele1";
    return {};
}

}  // namespace brv
