// The matches an item has left or gains read in the singular for one match, in every language.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "data/career/BoughtItemVO.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/text/LM.hpp"
#include "ui/shop/ItemLifeText.hpp"

namespace brv {
namespace {

constexpr int kPowerShoes = 1;  // 10 rounds

TEST(ItemLifeText, OneMatchTakesTheSingularAndOtherCountsThePlural) {
    const ItemVO* shoes = ItemConfProxy::instance().getItemVOByID(kPowerShoes);
    ASSERT_NE(shoes, nullptr);
    ASSERT_EQ(shoes->totalRounds, 10);
    for (int lang = LM::kFirstOffered; lang <= LM::kLastOffered; ++lang) {
        LM::CURRENT_LANG(lang);
        SCOPED_TRACE(LM::currentLangName());
        for (auto [count, added, left] :
             {std::tuple{1, "addRound", "leftRound"}, std::tuple{2, "addRounds", "leftRounds"},
              std::tuple{10, "addRounds", "leftRounds"}}) {
            const std::string n = std::to_string(count);
            EXPECT_EQ(ItemLifeText::addedRounds(count), LM::getText(added, {n}));
            BoughtItemVO owned;
            owned.itemID = kPowerShoes;
            owned.usedRounds = shoes->totalRounds - count;
            EXPECT_EQ(ItemLifeText::left(owned, *shoes), LM::getText(left, {n}));
        }
        // Chinese has one form for every count; the other languages say one match otherwise.
        if (LM::currentLangName() != "cn") {
            EXPECT_NE(LM::getText("addRound", {"1"}), LM::getText("addRounds", {"1"}));
        }
    }
}

}  // namespace
}  // namespace brv
