// Shoe effects follow the pairs in use, whatever they own, and need no refresh.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EconomyFixture.hpp"
#include "economy/shoes/ShoesBuff.hpp"

namespace brv {
namespace {

using Shoes = test::EconomyTest;

// Every effect by name, so a case lists only the ones that must be on.
const std::map<std::string, const ShoeEffect*>& effects() {
    // Built once, on the first call. It holds addresses and not results, so an effect is worked
    // out anew each time it is read.
    static const std::map<std::string, const ShoeEffect*> all = {
        {"canAim", &ShoesBuff::canAim},
        {"keeperLoseBall", &ShoesBuff::keeperLoseBall},
        {"defenderRescueMiss", &ShoesBuff::defenderRescueMiss},
        {"addCoinWhenWin", &ShoesBuff::addCoinWhenWin},
        {"extraTeammate", &ShoesBuff::extraTeammate},
        {"moveFaster", &ShoesBuff::moveFaster},
        {"avoidBall", &ShoesBuff::avoidBall},
        {"defenceBoost", &ShoesBuff::defenceBoost},
        {"attackBoost", &ShoesBuff::attackBoost},
        {"power", &ShoesBuff::power},
        {"spin", &ShoesBuff::spin},
        {"drop", &ShoesBuff::drop},
        {"dribble", &ShoesBuff::dribble},
        {"volly", &ShoesBuff::volly},
        {"kickBullEye", &ShoesBuff::kickBullEye},
        {"dragTeammate", &ShoesBuff::dragTeammate},
        {"superPower", &ShoesBuff::superPower},
        {"freeRewind", &ShoesBuff::freeRewind},
        {"manuSpin", &ShoesBuff::manuSpin},
    };
    return all;
}

// Testing an effect as a bool asks it about the career as it is now, so this must be called again
// after each change of shoes.
std::set<std::string> activeEffects() {
    std::set<std::string> on;
    for (const auto& [name, effect] : effects())
        if (*effect) on.insert(name);
    return on;
}

TEST_F(Shoes, EffectsAreTheUnionOfThePairsInUse) {
    // Guards the table itself: an effect dropped from it, or a name entered twice, would otherwise
    // go unnoticed by the cases.
    ASSERT_EQ(effects().size(), 19u);
    // The last two columns differ on purpose. An aim pair turns on both canAim and power but adds
    // only the name canAim, and the last pair adds a name that switches on none of the listed
    // effects. The names follow the order of wearing, while the effects are a set.
    struct Case {
        std::vector<int> owned, worn;
        std::set<std::string> on;
        std::vector<std::string> names;
    } cases[] = {
        {{}, {}, {}, {}},
        {{test::kAimPower}, {}, {}, {}},  // owned, not worn
        {{}, {test::kAimPower}, {"canAim", "power"}, {"canAim"}},
        {{},
         {test::kDefence, test::kAimPower},
         {"canAim", "power", "defenceBoost"},
         {"defenceBoost", "canAim"}},
        {{}, {test::kNamedOnly}, {}, {"noEnergyLimit"}},
    };
    for (const Case& c : cases) {
        // The rows share one career, so both lists are emptied; a pair left in use would add its
        // effects to the next row.
        career->boughtItems.clear();
        career->_usingItemIDs.clear();
        for (int id : c.owned) career->addItem(id);
        wear(c.worn);
        EXPECT_EQ(activeEffects(), c.on) << c.worn.size() << " worn";
        EXPECT_EQ(ShoesBuff::getBuffs(), c.names);
    }
}

TEST_F(Shoes, APairOutOfTimeActsUntilTakenOutOfUse) {
    wear({test::kTimedShoes});
    // Two hours outlast this one-hour pair. Its effect looks only at whether the pair is in use,
    // so running out changes nothing until removeUsingItem().
    advanceSeconds(2 * 3600);
    ASSERT_TRUE(career->boughtItems[0]->expired());
    EXPECT_TRUE(ShoesBuff::attackBoost);
    career->removeUsingItem(test::kTimedShoes);
    EXPECT_FALSE(ShoesBuff::attackBoost());  // also callable
}

TEST_F(Shoes, NoCareerNoEffect) {
    wear({test::kAimPower});
    // The pair is put on first, so that an effect remembered from the cleared career would show up
    // here.
    CookieForLeague::clearCurrentLeagueData();
    EXPECT_TRUE(activeEffects().empty());
    EXPECT_TRUE(ShoesBuff::usingShoes().empty());
    EXPECT_TRUE(ShoesBuff::getBuffs().empty());
}

}  // namespace
}  // namespace brv
