/*
 * Fills the career's list of pending offers once the season's rounds are over, then saves. The
 * player's own club is tried first, followed by a number of random draws that grows with a better
 * scorer rank. Both paths end in addContract, which drops duplicates, picks the league the club
 * will play in and sets the ceilings for salary and fee. An offer already signed, or a list
 * already filled, stops the run before anything changes.
 */
#include "career/contract/AddTeamInvitationCommand.hpp"

#include <algorithm>
#include <cmath>

#include "base/log/Log.hpp"
#include "base/math/Rounding.hpp"
#include "career/contract/ContractGenerator.hpp"
#include "career/contract/ContractUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Random.hpp"

namespace brv {
namespace {
constexpr float kMaxSalaryRaise = 1.25f;  // the ceilings over the first offer
constexpr float kMaxFeeRaise = 1.5f;
constexpr int kMinSalaryRoom = 2;

bool hasOfferFrom(const LeagueStatusVO& statusVO, int team) {
    return std::any_of(statusVO.pendingContracts.begin(), statusVO.pendingContracts.end(),
                       [team](const auto& offer) { return offer && offer->team == team; });
}
}  // namespace

int AddTeamInvitationCommand::totalRounds() const {
    const auto& career = CookieForLeague::currentLeagueData();
    const LeagueVO* league =
        career ? LeagueConfProxy::instance().getLeagueVOByIndex(career->myLeagueIndex) : nullptr;
    return league ? league->totalRounds : 0;
}

// Ranks 1 to 5 give 9 down to 5 draws; any other rank, 0 included, gives kAttempts.
int AddTeamInvitationCommand::attemptsFor(int scorerOrder) {
    return scorerOrder >= 1 && scorerOrder <= 5 ? 10 - scorerOrder : kAttempts;
}

void AddTeamInvitationCommand::exucte() {
    const auto career = CookieForLeague::currentLeagueData();
    if (!career || career->nextContract) return;
    // The round must have moved past the last one; being in the final round is still too early.
    if (career->round <= totalRounds()) {
        log::warn("season is not end ,cant add team invitations");
        return;
    }
    if (!career->pendingContracts.empty()) {
        log::warn("the teams have been inited");
        return;
    }
    addOwnTeamContract(*career);
    const int attempts = attemptsFor(StatisticsUtil::scorerOrder());
    // This is an upper limit on new offers: a draw that hits a club with an offer, or one going
    // down, is lost and not repeated.
    for (int i = 0; i < attempts; ++i) addRandomTeamContract(*career);
    CookieForLeague::saveCurrentLeague();
}

void AddTeamInvitationCommand::addOwnTeamContract(LeagueStatusVO& statusVO) {
    if (auto team = TeamsConfigProxy::instance().getTeamVOByID(statusVO.myTeam))
        addContract(statusVO, *team);
}

void AddTeamInvitationCommand::addRandomTeamContract(LeagueStatusVO& statusVO) {
    auto candidates = ContractUtil::getEnableTeams();
    // The most demanding clubs come first, so the cut to kDrawnClubs below keeps the top of the
    // list. Clubs with equal levels keep their order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a->needPlayerLevel() > b->needPlayerLevel();
    });
    if (candidates.empty()) {
        log::warn("NO TEAM CAN INVITE YOU");
        return;
    }
    const int count = std::min(static_cast<int>(candidates.size()), kDrawnClubs);
    const TeamVO& picked = *candidates[static_cast<size_t>(Random::range(0, count))];
    if (StatisticsUtil::isInDegrade(picked.id)) return;
    addContract(statusVO, picked);
}

void AddTeamInvitationCommand::addContract(LeagueStatusVO& statusVO, const TeamVO& t) {
    if (hasOfferFrom(statusVO, t.id)) return;
    std::string league = WorldSimulator::getTeamLeagueIndex(t.id);
    // The contract is generated for the league after the club's move up or down. The way down
    // matters for the player's own club, because addRandomTeamContract has already turned such
    // clubs away.
    if (const LeagueVO* now = LeagueConfProxy::instance().getLeagueVOByIndex(league)) {
        if (StatisticsUtil::isInUpgrade(t.id))
            league = now->upLeagueIndex;
        else if (StatisticsUtil::isInDegrade(t.id))
            league = now->downLeagueIndex;
    }
    auto contract = ContractGenerator().generate(t.id, league);
    if (!contract) return;
    // The extras go in before orgSalary and orgTransferFee are copied, so the ceilings below are
    // worked out from the raised amounts.
    contract->salary += getExtraSalary(statusVO);
    contract->transterFee += getExtraTransferFee(statusVO);

    auto offer = std::make_shared<PendingContractVO>();
    offer->team = t.id;
    offer->contract = contract;
    offer->orgSalary = contract->salary;
    offer->orgTransferFee = contract->transterFee;
    const float salaryRaise = Random::range(1.0f, kMaxSalaryRaise);
    // The minimum room matters for small salaries: with a raise of 1.125, 40 gives a ceiling of
    // 45, but 8 would give only 9 and is lifted to 10.
    offer->maxSalary = std::max(ceilToInt(salaryRaise * static_cast<float>(offer->orgSalary)),
                                offer->orgSalary + kMinSalaryRoom);
    const float feeRaise = Random::range(1.0f, kMaxFeeRaise);
    // The fee has no such minimum, so a fee of 0 keeps a ceiling of 0.
    offer->maxTransferFee = ceilToInt(feeRaise * static_cast<float>(offer->orgTransferFee));
    statusVO.pendingContracts.push_back(offer);
}

int AddTeamInvitationCommand::getExtraSalary(const LeagueStatusVO&) const {
    // Integer division: level 27 adds 2 to the salary, and levels below 10 add nothing.
    return ExpUtil::currentLevel() / 10;
}

int AddTeamInvitationCommand::getExtraTransferFee(const LeagueStatusVO&) const {
    // Rounded down as well: level 27 adds 13 to the fee.
    return ExpUtil::currentLevel() / 2;
}

}  // namespace brv
