#pragma once
// The daily award of the loaded career, once per day of server time: coins by the award's
// number (a week of amounts that repeats), one or two gems, and a pair of shoes for two or one
// matches (the more gems, the fewer matches). A rewarded video pays the next award at once,
// whatever is left of the day.

#include <vector>

namespace brv {

class DailyAward {
public:
    static constexpr int kDefaultItemID = 1;
    static constexpr int kDefaultRounds = 2;
    // The shoes paid in place of the two pairs too precious to give away.
    static constexpr int kStandInShoes = 6;
    static constexpr int kPreciousShoes[] = {15, 17};

    struct Award {
        int coins = 0;
        int gems = 0;
        int itemID = kDefaultItemID;
        int rounds = kDefaultRounds;  // matches the shoes are granted for
        bool operator==(const Award&) const = default;
    };

    // Coins by award number, from the first: a week that repeats.
    static const std::vector<int>& defaultCoins();
    // Award number n (0 for a career's first) with the shoes drawn for it; an empty coin list
    // pays no coins.
    static Award choose(int n, const std::vector<int>& coinsArr, int shoes);
    // One enabled pair of the shoes table, uniformly at random; the precious pairs become the
    // stand-in while the item tables know it. kDefaultItemID for a table without pairs.
    static int drawShoes();
    // The stand-in for a precious pair, else the id itself.
    static int payableShoes(int drawn);

    // Server seconds until the loaded career's next award: 0 while one is available, and
    // without a career.
    static double remaining();
    static bool available() { return remaining() <= 0.0; }
    // Pays the award to the loaded career (without one, nothing): coins and gems, the shoes for
    // their matches (put in use when they were not owned), the stamp of now on the server clock
    // and the award count; then the coin and gem notices and one background save. A cooling-
    // down award is paid only fromAD. False when nothing was paid.
    static bool pay(const Award& award, bool fromAD);
};

}  // namespace brv
