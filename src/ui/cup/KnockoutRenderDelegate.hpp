#pragma once
// Marks the place of one cell of the knockout bracket in its template: the board gives it to
// the elements named "cell<k>". The marker's parent is named after the stage: "g16", "g8",
// "g4", "g2" (third place) or "g1" (final).

#include "engine/core/Component.hpp"

namespace brv {

class KnockoutRenderDelegate : public Component {};

}  // namespace brv
