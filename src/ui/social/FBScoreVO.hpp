#pragma once
// One entry of a social score list: a person with a name, a date, a score and a place, and the
// picture of an account of the social network or of a file at the picture host. Both base
// addresses are settings; without one the entry has no picture address.

#include <string>

namespace brv {

class Settings;

struct FBScoreVO {
    static constexpr const char* kGraphSetting = "socialGraphUrl";  // ends with "/"
    static constexpr const char* kHostSetting = "pictureHostUrl";   // ends with "/"

    bool isFBAccount = true;  // an account of the social network
    std::string id;           // the account id, or the picture's file name at the host
    int score = 0;
    std::string name;
    int offset = 0;  // carried, not shown
    int order = 0;   // the place shown, 1 first
    int rank = 0;    // carried, not shown
    std::string date;

    // The picture's web address from the addresses of these settings; empty when the needed
    // one is not set.
    std::string icon(const Settings& settings) const;
};

}  // namespace brv
