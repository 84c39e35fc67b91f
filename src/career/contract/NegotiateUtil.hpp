#pragma once
// The player's ask for more salary and a higher fee on one offer, and the club's answer: it
// accepts what stays within its hidden ceilings, counters once when one ask is too high, and
// breaks off when both are, or when an ask is still too high after its counter-offer.

#include "data/career/PendingContractVO.hpp"

namespace brv {

class NegotiateUtil {
public:
    enum Result {
        REFUSED = 0,  // nothing asked, or no talks possible
        ACCEPTED = 1,
        COUNTER_OFFER = 2,
        CLOSED = 3,  // talks broken off
    };

    // Stores the ask on club team's offer, takes the club's answer and saves the career (also
    // for an empty ask); a refused call changes and saves nothing.
    static int negotiate(int team, int addSalary, int addtransterFee);
    // The club's answer to the ask stored in vo.
    static int clubRespond(PendingContractVO& vo);

private:
    static int counterOffer(int offered, int ceiling);
};

}  // namespace brv
