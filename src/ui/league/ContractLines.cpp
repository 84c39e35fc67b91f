/*
 * Builds display text from contract numbers and keeps no state, so the same contract gives the
 * same lines wherever they are drawn.
 */
#include "ui/league/ContractLines.hpp"

#include "career/contract/ContractTargets.hpp"
#include "career/cups/CupSimulator.hpp"
#include "data/text/LM.hpp"

namespace brv {

std::string ContractLines::fee(const std::string& labelKey, int now, int raise, int first,
                               bool* raisedByClub) {
    if (raisedByClub) *raisedByClub = false;
    const std::string head = LM::getText(labelKey) + ": ";
    // A raise being asked goes first: with now 300, raise 50 and first 250 the line shows 300 +
    // 50, and raisedByClub stays false.
    if (raise > 0)
        return head + std::to_string(now) + " + <color=" + kRaiseColour + ">" +
               std::to_string(raise) + "</color>";
    // A first offer of 0 counts as unknown, and one equal to or above the present amount is not a
    // raise; both fall through to the plain line.
    if (first != 0 && first < now) {
        if (raisedByClub) *raisedByClub = true;
        return head + std::to_string(first) + " > " + std::to_string(now);
    }
    return head + std::to_string(now);
}

std::array<ContractLines::Line, 5> ContractLines::targets(const ContractVO& c) {
    // Negative and 1 have texts of their own; other places go into the general text as a number.
    std::string order = c.teamOrder < 0    ? LM::getText("keepLeague")
                        : c.teamOrder == 1 ? LM::getText("c_teamOrder1")
                                           : LM::getText("c_teamOrder", c.teamOrder);
    return {Line{"teamOrder", std::move(order)},
            Line{"goalNum", LM::getText("c_goalNum", c.goalNum)},
            Line{"assistNum", LM::getText("c_assitNum", c.assistNum)},
            Line{"goalRatio", LM::getText("c_goalRatio", ContractTargets::percent(c.goalRatio))},
            Line{"passRatio", LM::getText("c_passRatio", ContractTargets::percent(c.passRatio))}};
}

std::string ContractLines::cupOrder(const ContractVO& c, const std::string& cupName) {
    return LM::getText("c_cupOrder", cupName, CupSimulator::getOrderName(c.cupOrder));
}

}  // namespace brv
