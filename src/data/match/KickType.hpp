#pragma once
// The kind of a chance or of a kick level. Passes and dribbles are the kinds that are not shots.

#include <cstdint>

namespace brv {

enum class KickType : int32_t {
    NORMAL = 0,  // a shot from open play
    CORNOR = 1,
    SLIDELINE = 2,  // a ball from the side line
    FREEKICK = 3,
    PENALTY = 4,
    PASS = 5,
    DRIBBLE = 6,
};

inline bool isShot(KickType kind) { return kind != KickType::PASS && kind != KickType::DRIBBLE; }

}  // namespace brv
