#pragma once
// The strip of five dots in the kick scene that follows a challenge page: children "dot1" to
// "dot5", a dot coloured winColor for each won level of the page so far; the ring "DotEffect"
// marks the level being played and takes the attempt's colour when the referee decides;
// "frameEffect" frames it until then, and the label "levelTxt" shows the level number. Outside
// challenge mode the strip hides itself.

#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class ChallengeProgress : public Component {
public:
    static constexpr int kDots = 5;
    static constexpr float kEffectSeconds = 0.8f;  // the ring's change to the result colour

    glm::vec4 winColor{0.18f, 0.8f, 0.44f, 1.0f};
    glm::vec4 loseColor{1.0f, 0.35f, 0.37f, 1.0f};
    Handle<GameObject> effect;
    std::vector<Handle<GameObject>> dots;

    // Colours every dot by the recorded result of its level: won, lost or not yet played.
    void refresh();

protected:
    void start() override;

private:
    Routine checkEnd();
};

}  // namespace brv
