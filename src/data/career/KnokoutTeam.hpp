#pragma once
// One team's entry in a cup's group list or knockout list.

namespace brv {

struct KnokoutTeam {
    int team = 0;
    // The group index in the group-stage list; in a knockout list the pairing key (equal keys
    // meet).
    int group = 0;
    bool done = false;

    bool operator==(const KnokoutTeam&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(team, group, done);
    }
};

}  // namespace brv
