#pragma once
// The result of one finished downloaded event match.

#include <cereal/types/string.hpp>
#include <string>

namespace brv {

struct EventMatchResultVO {
    std::string id;  // the event's id
    int team1Goals = 0;
    int team2Goals = 0;
    int myTeam = 0;

    bool operator==(const EventMatchResultVO&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(id, team1Goals, team2Goals, myTeam);
    }
};

}  // namespace brv
