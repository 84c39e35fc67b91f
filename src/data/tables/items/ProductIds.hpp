#pragma once
// Store product ids of the goods sold for money: this prefix followed by a text of the table.

#include <string>
#include <string_view>

namespace brv {

inline constexpr std::string_view kInappPrefix = "com.quorvane.brevantis.inapp.";

inline std::string inappProductId(std::string_view suffix) {
    return std::string(kInappPrefix) + std::string(suffix);
}

}  // namespace brv
