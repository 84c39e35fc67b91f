#pragma once
// The drag's text on introductory steps 1, 3 and 4 (children "Text1", "Text3", "Text4" beside
// the picture "image"), shown 0.1 s of game time after the attempt starts and gone once the
// player holds a finger on the pitch. A press while a picture lesson has stopped the clock
// (closing it) does not count. On any other level it takes itself off.

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class DragTutoUI : public Component {
public:
    static constexpr float kShowDelay = 0.1f;  // game seconds

protected:
    void start() override;
    void update() override;

private:
    Routine showLater(int step);
};

}  // namespace brv
