#pragma once
// Asks once per installation for a store review, from the screen that carries it: only after a
// challenge level from kFromLevel on. OK opens the game's store page in the browser; cancel
// only closes. The flag "PREVIEW" keeps it from asking again.

#include "engine/core/Component.hpp"

namespace brv {

class ReviewPop : public Component {
public:
    static constexpr int kFromLevel = 36;

    // Whether the prompt is due now: challenge mode, a late level, never asked before.
    static bool due();
    // Opens the store page; a device that cannot show it only logs so.
    static void openStorePage();

protected:
    void start() override;
};

}  // namespace brv
