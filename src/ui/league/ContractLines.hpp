#pragma once
// The lines of an offer as the contract card, the negotiation dialog and the contract result
// draw them, in the current language: the money lines and the season's targets.

#include <array>
#include <string>

#include "data/career/ContractVO.hpp"

namespace brv {

class ContractLines {
public:
    static constexpr const char* kRaiseColour = "#FFF700FF";

    // "Salary: 300", "Salary: 300 + 50" (the raise in colour) while a raise is asked, or
    // "Salary: 250 > 300" once the club has raised its first offer in the talks. labelKey: the
    // line's text key; now: the offer's amount; raise: the amount asked on top; first: the
    // amount as first offered (0 when unknown). raisedByClub tells whether the line shows the
    // club's raise.
    static std::string fee(const std::string& labelKey, int now, int raise, int first,
                           bool* raisedByClub = nullptr);

    // One target of the season as its row shows it.
    struct Line {
        const char* row;  // "teamOrder", "goalNum", "assistNum", "goalRatio", "passRatio"
        std::string text;
    };
    // Every target but the cup placing: the league place ("stay up" for a negative place,
    // "champions" for 1), the goals, the assists, and the two ratios as whole percentages.
    static std::array<Line, 5> targets(const ContractVO& c);
    // The cup placing asked for in the named cup.
    static std::string cupOrder(const ContractVO& c, const std::string& cupName);
};

}  // namespace brv
