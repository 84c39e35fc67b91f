/*
 * Finds which kind of goods a store product id belongs to and grants them. The kinds are tried one
 * after another, and the first that returns a name ends the search. Each path sees to its own save
 * and notices, so the caller only announces the name.
 */
#include "economy/shop/HandlePurchaseSuccessCommand.hpp"

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/GemsItemProxy.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/OtherItemConProxy.hpp"
#include "data/tables/items/PackItemConProxy.hpp"
#include "economy/analytics/AM.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/money/GemsUtil.hpp"
#include "economy/money/LoadedCareer.hpp"
#include "economy/shop/HandlePackPurchaseCommand.hpp"
#include "economy/shop/OtherItemGoods.hpp"
#include "economy/shop/ShopPurchase.hpp"

namespace brv {

void HandlePurchaseSuccessCommand::excute(const std::string& productID) {
    // Checked once here for all the grants; grantShoes relies on it when it uses the career
    // without a test of its own.
    if (!loadedCareer("store purchase")) return;
    // The returned name doubles as the sign of a match, so goods need a non-empty name or the
    // search would go on to the next kind.
    std::string name = grantGems(productID);
    if (name.empty()) name = grantOtherItem(productID);
    if (name.empty()) name = grantPack(productID);
    if (name.empty()) name = grantShoes(productID);
    if (name.empty()) {
        log::error("error_product {}: no goods have this product id", productID);
        AM::log("error_product", productID, "", 0);
        return;
    }
    // Left unset, announce is an empty std::function, and calling that would throw.
    if (announce) announce(name);
}

std::string HandlePurchaseSuccessCommand::grantGems(const std::string& productID) {
    const GemsItemVO* pack = GemsItemProxy::instance().getVOByProductID(productID);
    if (!pack) return {};
    // Here changeGems does the saving itself; it sends no notice, so onGemChange is raised
    // separately.
    GemsUtil::changeGems(pack->num, true);
    LeagueSession::instance().onGemChange.emit();
    return pack->name();
}

std::string HandlePurchaseSuccessCommand::grantOtherItem(const std::string& productID) {
    const OtherItemVO* item = OtherItemConProxy::instance().getItemByProductID(productID);
    if (!item) return {};
    OtherItemGoods::apply(*item);
    // Saved whatever the item gives: a granted payment is never left to a later save.
    CookieForLeague::saveCurrentLeague();
    if (item->noEnergyLimit) LeagueSession::instance().onItemAdd.emit();
    return item->name();
}

std::string HandlePurchaseSuccessCommand::grantPack(const std::string& productID) {
    const PackItemVO* pack = PackItemConProxy::instance().getItemByProductID(productID);
    if (!pack) return {};
    // The pack command saves and raises its own events, so nothing is repeated here.
    HandlePackPurchaseCommand().excute(productID);
    return pack->name();
}

std::string HandlePurchaseSuccessCommand::grantShoes(const std::string& productID) {
    const ShoesVO* shoes = ItemConfProxy::instance().getItemByProductID(productID);
    if (!shoes) return {};
    const auto& career = CookieForLeague::currentLeagueData();
    career->addItem(shoes->id);
    // Put in use before the save, so that the stored career has the pair both owned and worn.
    ShopPurchase::putInUse(*career, shoes->id);
    CookieForLeague::saveCurrentLeague();
    LeagueSession::instance().onItemAdd.emit();
    AchievementUtil::unlock(ShopPurchase::kBootsAchievement);
    return shoes->name();
}

}  // namespace brv
