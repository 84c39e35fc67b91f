/*
 * Runs one step of salary and fee talks. negotiate() finds the offer, rejects calls that cannot
 * lead to talks, and stores the ask in the offer; clubRespond() reads it from there, changes the
 * contract and the offer's state, and returns the answer. canNegotiate, closed and negotiateRounds
 * carry the state of the talks from one call to the next.
 */
#include "career/contract/NegotiateUtil.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "base/math/Rounding.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Random.hpp"

namespace brv {
namespace {
constexpr float kMinCounterShare = 0.3f;  // of the room up to the ceiling
}  // namespace

int NegotiateUtil::negotiate(int team, int addSalary, int addtransterFee) {
    const auto career = CookieForLeague::currentLeagueData();
    if (!career) return REFUSED;
    std::shared_ptr<PendingContractVO> vo;
    // If a club has several offers in the list, the first one is used.
    for (const auto& offer : career->pendingContracts)
        if (offer && offer->team == team && !vo) vo = offer;
    if (!vo || !vo->contract) {
        log::warn("there is no contract from {}", team);
        return REFUSED;
    }
    // A contract accepted from one club ends the talks with all of them.
    if (career->nextContract) {
        log::warn("You have accepted a contract {}", team);
        return REFUSED;
    }
    if (vo->closed || !vo->canNegotiate) {
        log::warn("the contract is closed or can't be negotiate {}", team);
        return REFUSED;
    }
    // The ask must be stored before clubRespond(), which takes nothing but the offer.
    vo->extraSalary = addSalary;
    vo->extraTransterFee = addtransterFee;
    log::info("NegotiateCommand {}  {}  {}", team, vo->extraSalary, vo->extraTransterFee);
    int result = clubRespond(*vo);
    CookieForLeague::saveCurrentLeague();
    return result;
}

int NegotiateUtil::clubRespond(PendingContractVO& vo) {
    if (!vo.contract) return REFUSED;
    ContractVO& contract = *vo.contract;
    if (vo.extraSalary == 0 && vo.extraTransterFee == 0) return REFUSED;
    // Asks are raises on top of the current offer, and a ceiling itself is still acceptable: with
    // salary 40 and a maximum of 45, a raise of 5 is accepted and 6 is too much.
    const int askedSalary = contract.salary + vo.extraSalary;
    const int askedFee = contract.transterFee + vo.extraTransterFee;
    const bool salaryOver = askedSalary > vo.maxSalary;
    const bool feeOver = askedFee > vo.maxTransferFee;
    if (!salaryOver && !feeOver) {
        contract.salary = askedSalary;
        contract.transterFee = askedFee;
        vo.extraSalary = vo.extraTransterFee = 0;
        vo.canNegotiate = false;
        vo.teamAccepted = true;
        return ACCEPTED;
    }
    // The contract keeps its last offered terms when talks break off.
    if ((salaryOver && feeOver) || vo.negotiateRounds > 0) {
        vo.closed = true;
        vo.canNegotiate = false;
        return CLOSED;
    }
    // Exactly one ask is too high here. That term gets the counter-offer, and the ask on the other
    // term is dropped, so its offered value stays.
    if (salaryOver)
        contract.salary = counterOffer(contract.salary, vo.maxSalary);
    else
        contract.transterFee = counterOffer(contract.transterFee, vo.maxTransferFee);
    vo.extraSalary = vo.extraTransterFee = 0;
    vo.closed = false;
    vo.canNegotiate = true;
    // Counting the round makes the next ask above a ceiling close the talks.
    ++vo.negotiateRounds;
    return COUNTER_OFFER;
}

// A raise of 30 % to all of the room up to the ceiling, at least 1, at most 1 over it.
int NegotiateUtil::counterOffer(int offered, int ceiling) {
    // With 30 offered, a ceiling of 40 and a share of 0.5 the result is 35. With the offer already
    // at 40 the raise would be 0, so the minimum of 1 makes it 41, the highest value the cap
    // allows.
    const float share = Random::range(kMinCounterShare, 1.0f);
    const int raise = truncToInt(share * static_cast<float>(ceiling - offered));
    return std::min(offered + std::max(raise, 1), ceiling + 1);
}

}  // namespace brv
