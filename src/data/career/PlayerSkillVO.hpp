/*
 * Holds the five skill values as one record that can be summed, copied, compared and saved.
 */
#pragma once
// The player's five skills, raised with skill points.

#include <memory>

namespace brv {

struct PlayerSkillVO {
    int power = 0;
    int spin = 0;
    int drop = 0;
    int volly = 0;
    int dribble = 0;

    // A plain sum with no cap applied here.
    int total() const { return power + spin + dribble + volly + drop; }
    std::shared_ptr<PlayerSkillVO> clone() const { return std::make_shared<PlayerSkillVO>(*this); }

    bool operator==(const PlayerSkillVO&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        // The order here is the stored order, unlike the one in total().
        ar(power, spin, drop, volly, dribble);
    }
};

}  // namespace brv
