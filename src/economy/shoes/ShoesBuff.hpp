#pragma once
// TODO: taken over by the shoe effects; only the two flags the player's match reads are here.
// Each flag is true while an equipped shoe has that effect.

namespace brv {

class ShoesBuff {
public:
    // TODO: derived from the shoes in use; set by hand until then.
    static inline bool attackBoost = false;   // one more own chance a match
    static inline bool defenceBoost = false;  // one opponent chance a match turned into a miss
};

}  // namespace brv
