#pragma once
// The coin balance of the loaded career: the one way to read and change it. A change never
// leaves the balance below 0 and sends no notice; callers that want the top bar to show the
// new balance at once raise LeagueSession::onCoinChange themselves.

namespace brv {

class CoinUtil {
public:
    // The loaded career's coins; 0 (and a logged error) without a career.
    static int coin();
    // Adds the signed value; a result below 0 becomes 0. saveNow starts a background save.
    static void changeCoin(int value, bool saveNow);
};

}  // namespace brv
