/*
 * Builds the title and body of an inbox mail by passing the mail's own fields to the mail text
 * table. For the body, detailsFor() also gathers values from the loaded career and picks by mail
 * type which of them to fill. The career is read on every call, so a mail reopened later shows the
 * career as it is then.
 */
#include "career/mail/MailTexts.hpp"

#include "career/cups/CupSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/text/NationNames.hpp"

namespace brv {

std::string MailTexts::title(const MailVO& mail) {
    return MailConfProxy::instance().getMailTitleByType(mail.type, mail.team, mail.awardCoins,
                                                        mail.itemID);
}

std::string MailTexts::body(const MailVO& mail) {
    return MailConfProxy::instance().getMailStrByType(mail.type, mail.team, mail.awardCoins,
                                                      mail.itemID, detailsFor(mail));
}

void MailTexts::addCup(MailDetails& details, int side) {
    // Side 0 stands for no team, so details stays as it was, just as for a side that has joined no
    // cup.
    if (side == 0) return;
    auto cups = CupSimulator::getAllJoinedCups(side);
    if (cups.empty()) return;
    // A cup without a table row leaves cupName unset, but the placing is still filled because its
    // lookup does not use that row.
    if (const CupVO* cup = CupConfProxy::instance().getCupVO(cups.front()->cupID))
        details.cupName = cup->name;
    details.orderName = CupSimulator::getOrderName(CupSimulator::getOrder(side, *cups.front()));
}

MailDetails MailTexts::detailsFor(const MailVO& mail) {
    MailDetails details;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return details;
    details.playerName = career->myPlayerName;
    const std::string& type = mail.type;
    if (type == MailVO::CUP_CHAMPION_LEAGUE || type == MailVO::CUP_END_LEAGUE)
        addCup(details, career->myTeam);
    if (type == MailVO::CUP_CHAMPION_NATION || type == MailVO::CUP_END_NATION)
        addCup(details, career->myNationalTeam);
    // JOIN_WC_CONDITION passes this test and the next one, so that mail gets both the nation and
    // the level.
    if (type == MailVO::JOIN_NATIONAL_TEAM || type == MailVO::JOIN_WC_CONDITION) {
        if (const NationVO* nation = NationConfProxy::instance().getNationByID(career->myNation))
            details.nationName = NationNames::of(*nation);
    }
    if (type == MailVO::JOIN_WC_CONDITION) details.level = career->joinNationalTeamLv;
    return details;
}

}  // namespace brv
