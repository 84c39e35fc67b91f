#pragma once
// Taking the award a mail carries: its coins, its gems or its free item, each once. The mail's
// award flag is set before anything is given, so a second tap (or a tap that arrives while the
// first one's save is still being written) finds it taken and gives nothing. Every grant
// requests a background save of the career; a save already running is followed by one of the
// new state, so a claim during a save is never lost.

#include <memory>

#include "data/career/LeagueStatusVO.hpp"
#include "data/career/MailVO.hpp"
#include "economy/gameservices/AchievementIDS.hpp"

namespace brv {

class MailAward {
public:
    static constexpr float kReviewDelay = 1.0f;  // s of game time between the store page and coins
    static constexpr const char* kGoldenBall = AchievementIDS::achievement_golden_ball;

    // The award buttons a mail shows.
    static bool hasCoins(const MailVO& mail) { return mail.awardCoins > 0; }
    static bool hasGems(const MailVO& mail) { return mail.awardGems > 0; }
    static bool hasItem(const MailVO& mail);

    // Each returns false, and changes nothing, when the award was taken already or the mail
    // carries none of that kind. A review mail opens the store page at once and pays its coins
    // kReviewDelay later, into the career the mail belongs to.
    static bool takeCoins(MailVO& mail);
    static bool takeGems(MailVO& mail);
    // Owns the item for the mail's free rounds and puts it in use.
    static bool takeItem(MailVO& mail);

private:
    static void payCoins(const std::shared_ptr<LeagueStatusVO>& career, int coins);
};

}  // namespace brv
