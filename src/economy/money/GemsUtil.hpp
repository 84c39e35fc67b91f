#pragma once
// The gem balance of the loaded career with its career totals: every gain adds to gotGems,
// every other change (0 included) adds its size to usedGems, even the part the floor at 0
// swallows. Sends no notice; callers raise LeagueSession::onGemChange when they want one.

namespace brv {

class GemsUtil {
public:
    // The loaded career's gems; 0 (and a logged error) without a career.
    static int gems();
    // Adds the signed value; a result below 0 becomes 0. saveNow starts a background save.
    static void changeGems(int value, bool saveNow);
};

}  // namespace brv
