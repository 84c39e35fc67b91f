#pragma once
// Grants the goods of one store product id to the loaded career: a gem pack, an other item
// (no adverts, a day of unlimited energy, fast refill), the pack, or shoes sold in the store.
// It is what a store's confirmed payment calls; the desktop build has no store, so nothing
// there takes money. An id that names no goods grants nothing and is logged.

#include <functional>
#include <string>

namespace brv {

class HandlePurchaseSuccessCommand {
public:
    // Tells the player what was granted, by its name; the app shows the "buySuccess" alert.
    static inline std::function<void(const std::string& name)> announce;

    void excute(const std::string& productID);

private:
    // Each grants the goods when the id is theirs and gives their name, else "".
    static std::string grantGems(const std::string& productID);
    static std::string grantOtherItem(const std::string& productID);
    static std::string grantPack(const std::string& productID);
    static std::string grantShoes(const std::string& productID);
};

}  // namespace brv
