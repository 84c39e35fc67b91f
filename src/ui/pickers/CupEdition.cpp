/*
 * Finds a cup's next edition by arithmetic on years alone and words it as a hint.
 */
#include "ui/pickers/CupEdition.hpp"

#include <algorithm>

#include "data/text/LM.hpp"

namespace brv::CupEdition {

std::optional<int> nextCupYear(const CupVO& cup, int year) {
    const int from = std::max(year, cup.startYear);
    if (cup.intervalYear < 0) return from;
    if (cup.intervalYear == 0) {
        if (year > cup.startYear) return std::nullopt;
        return cup.startYear;
    }
    // Start 2014, interval 4, year 2020: behind is 6 % 4 = 2, so the next edition is 2020 + 4 - 2
    // = 2022.
    const int behind = (from - cup.startYear) % cup.intervalYear;
    return behind == 0 ? from : from + cup.intervalYear - behind;
}

std::string noCupHint(const CupVO& cup, int year) {
    std::optional<int> next = nextCupYear(cup, year);
    if (!next) return LM::getText("noCupAgain", cup.name);
    return LM::getText("noCupThisYear", cup.name, *next);
}

}  // namespace brv::CupEdition
