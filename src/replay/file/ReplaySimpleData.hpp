#pragma once
// A replay file name read back, so that a slot's list can be shown without opening any file.
// The name is "R_<version>_<seconds since 2015-01-01, local>_<minute>_<team1>_<team2>_<slot>.rp0".

#include <cstdint>
#include <string>

namespace brv {

class ReplaySimpleData {
public:
    static constexpr int REPLAY_VER = 1;
    static constexpr const char* EXTENSION_STR = ".rp0";

    explicit ReplaySimpleData(std::string fileName);

    uint32_t sec = 0;  // the save time, seconds from 2015-01-01 00:00:00 local time
    std::string name;  // the whole file name
    int time = 0;      // the match minute
    int team1 = 0;
    int team2 = 0;
    int ver = 0;
    int slot = 0;

    // Every part of the pattern was there and read as a number.
    bool valid() const { return valid_; }
    // The save time as "MM/yyyy/dd HH:mm:ss": month, year, day, then a 24-hour clock.
    std::string date() const;
    // Only replays of this build's version can be played.
    bool avialiable() const { return ver == REPLAY_VER; }

    // The file name of a replay saved `sec` seconds after 2015-01-01.
    static std::string nameOf(int ver, uint32_t sec, int time, int team1, int team2, int slot);

private:
    bool valid_ = false;
};

}  // namespace brv
