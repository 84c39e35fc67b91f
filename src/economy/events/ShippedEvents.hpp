#pragma once
// The events the game ships, for play while no events address is set. A published file is
// replaced before its events run out; the shipped one never is, so its closing days come round
// every four weeks: a closing day that has ended is moved on by whole cycles to the next one
// ahead. The shipped events thus always close within a cycle, as published ones would, and
// count down days rather than years. Only the closing days change; the text stays an events
// file, read by the table like any other.

#include <string>
#include <string_view>

namespace brv {

class ShippedEvents {
public:
    static constexpr int kCycleDays = 28;

    // The text with every closing day that has ended by nowSeconds (server seconds since
    // 1970-01-01) moved on to its next turn. Closing days still ahead, and ones that are no
    // calendar day, stay as written.
    static std::string comeRound(std::string_view xmlText, double nowSeconds);
};

}  // namespace brv
