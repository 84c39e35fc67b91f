#pragma once
// Hands a teammate the run the user dragged for him: after each frame of play it switches his
// main state, forward run or pass reception to FriendRunDestinationAI toward endPos (or gives
// a running one the new point) as soon as he stands on the ground, then removes itself. It
// goes without a hand-over once the kick pauses or the attempt ends.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace brv {

class PlayerRunDestinationAIChecker : public Component {
public:
    glm::vec3 endPos{0.0f};  // the destination, on the ground

protected:
    void lateUpdate() override;

private:
    // True once the figure has its run.
    bool handOver();
};

}  // namespace brv
