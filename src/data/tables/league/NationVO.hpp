#pragma once
// One configured nation: its national team has the same id, its clubs carry it in their league
// index, and its zone decides which continental cup it plays.

#include <string>

namespace brv {

struct NationVO {
    int id = 0;
    std::string name;
    std::string nick;
    int zone = 0;      // continental zone of the national cups
    std::string flag;  // picture name below "flags/"
    int order = 1;     // sort key of the nation choice

    std::string icon() const { return "flags/" + flag; }
};

}  // namespace brv
