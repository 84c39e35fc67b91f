#pragma once
// The text of an introductory level that stays over the whole attempt: what to do with the
// enlarged ball on steps 1 to 3 (children "Panel/Text1" to "Panel/Text3", one shown). On any
// other level it takes itself off. Once the attempt is decided it hides, leaving the middle of
// the screen to the result's banner.

#include "engine/core/Component.hpp"

namespace brv {

class TouchBallTutoUI : public Component {
public:
    static constexpr int kTexts = 3;

protected:
    void start() override;
    void update() override;
};

}  // namespace brv
