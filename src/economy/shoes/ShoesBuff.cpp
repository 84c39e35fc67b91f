/*
 * Answers questions about the shoes in use by walking the career's list on each call.
 */
#include "economy/shoes/ShoesBuff.hpp"

#include "data/save/CookieForLeague.hpp"

namespace brv {

std::vector<std::shared_ptr<BoughtItemVO>> ShoesBuff::usingShoes() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return {};
    return career->getUsingItems(ItemVO::SHOES);
}

std::vector<std::string> ShoesBuff::getBuffs() {
    std::vector<std::string> names;
    for (const auto& pair : usingShoes()) {
        // Null when the item is not a ShoesVO; the empty name keeps the result in step with
        // usingShoes().
        const auto* shoes = dynamic_cast<const ShoesVO*>(pair->item());
        names.emplace_back(shoes ? shoes->buffName() : "");
    }
    return names;
}

bool ShoesBuff::anyUsing(ShoesVO::Flag flag) {
    // The flag is a pointer to a member, so one loop serves every effect.
    for (const auto& pair : usingShoes())
        if (const auto* shoes = dynamic_cast<const ShoesVO*>(pair->item()); shoes && shoes->*flag)
            return true;
    return false;
}

}  // namespace brv
