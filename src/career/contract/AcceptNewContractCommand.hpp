#pragma once
// Signs an offer as next season's contract; the season end moves the player to its club and
// pays the fee. Signing for a top club, or staying at the club of past seasons, earns
// achievements.

#include <memory>

#include "data/career/PendingContractVO.hpp"

namespace brv {

class AcceptNewContractCommand {
public:
    static constexpr int kTopClubStars = 9;
    static constexpr int kLoyalSeasons = 2;  // seasons in a row at the new club
    static constexpr int kLocalHeroSeasons = 4;

    // Saves the career.
    void excute(const std::shared_ptr<PendingContractVO>& vo);

private:
    static void unlockAchievements(const PendingContractVO& vo, int slot);
};

}  // namespace brv
