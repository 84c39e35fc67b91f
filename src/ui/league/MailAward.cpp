/*
 * Pays a mail's award into the career. Each take method checks the career, the taken flag and the
 * award before it changes anything, then sets the flag, gives the award and clears the session's
 * pending save. Coins go through payCoins(), which a review mail reaches only after a delay.
 */
#include "ui/league/MailAward.hpp"

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/money/GemsUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {
namespace {

// Grants that save at once leave nothing for the inbox's own save when it closes.
void saved() { LeagueSession::instance().setNeedSave(false); }

}  // namespace

bool MailAward::hasItem(const MailVO& mail) {
    return mail.type == MailVO::FREE_SHOES || mail.type == MailVO::JOIN_WC_CONDITION;
}

bool MailAward::takeCoins(MailVO& mail) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career || mail.awardGot || !hasCoins(mail)) return false;
    mail.awardGot = true;
    if (mail.type == MailVO::REVIEW) {
        Engine::current().platform().openUrl(std::string(GameConfig::GOOGLE_PLAY_URL));
        // The copy keeps this career alive through the delay and lets payCoins() tell whether it
        // is still the loaded one. The coins are copied too, so the callback does not need the
        // mail.
        std::shared_ptr<LeagueStatusVO> owner = career;
        int coins = mail.awardCoins;
        // Not bound to the inbox: the coins come whether or not it is still open.
        delayedCall(nullptr, kReviewDelay, [owner, coins] { payCoins(owner, coins); });
    } else {
        payCoins(career, mail.awardCoins);
    }
    if (mail.type == MailVO::BEST_PLAYER) AchievementUtil::unlock(kGoldenBall);
    return true;
}

void MailAward::payCoins(const std::shared_ptr<LeagueStatusVO>& career, int coins) {
    if (career != CookieForLeague::currentLeagueData()) {
        // The career was left meanwhile: its slot still gets the coins.
        log::warn("review coins for a career no longer loaded: saved to its slot");
        // Adds to the held career directly and writes it to its own slot. The coin signal and
        // saved() are left out, since they concern the career now loaded.
        career->coin += coins;
        SaveLeagueThread::run(career, CookieForLeague::getNameBySlotIndex(career->saveSlotID));
        return;
    }
    CoinUtil::changeCoin(coins, true);
    LeagueSession::instance().onCoinChange.emit();
    saved();
}

bool MailAward::takeGems(MailVO& mail) {
    if (!CookieForLeague::currentLeagueData() || mail.awardGot || !hasGems(mail)) return false;
    // Set ahead of the grant, so a save requested by changeGems() already records the mail as
    // taken.
    mail.awardGot = true;
    GemsUtil::changeGems(mail.awardGems, true);
    LeagueSession::instance().onGemChange.emit();
    saved();
    return true;
}

bool MailAward::takeItem(MailVO& mail) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career || mail.awardGot || !hasItem(mail)) return false;
    // hasItem() goes by the mail's type, so an itemID of 0 can get here: nothing is added, but the
    // mail still becomes taken and is saved.
    if (mail.itemID != 0) {
        career->addFreeItem(mail.itemID, mail.freeRound);
        career->addUsingItem(mail.itemID);
    }
    mail.awardGot = true;
    CookieForLeague::saveCurrentLeague();
    saved();
    return true;
}

}  // namespace brv
