#pragma once
// Texts that hold a name, a vertical bar and a description ("buff_power", "buff_noAds").

#include <string>
#include <string_view>

namespace brv {

struct NameAndDesc {
    std::string name;
    std::string desc;

    // The text of key in the current language, cut at its first "|". A text without one is
    // logged and gives the whole text as name and an empty description.
    static NameAndDesc ofText(std::string_view key);
};

}  // namespace brv
