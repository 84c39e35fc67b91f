#pragma once
// A defender of the dribbling challenge. He waits out wide of his node, as far out as the step
// arriving at it is long, watching the ball; once the user's player starts that step he runs in
// to his spot beside the node in the step's time, so that both arrive together. The tackle
// waits until the slider has closed: a slide (SlideTacleAIForDribbling) when he is a sliding
// defender, otherwise the standing tackle DefendDribblingEndAI. While the slider is shown he
// holds still.

#include <glm/vec3.hpp>

#include "engine/tween/Tweens.hpp"
#include "kick/ai/BaseAI.hpp"

namespace brv {

class DefendDribblingAI : public BaseAI {
public:
    bool useSlideTacke = false;       // this defender slides
    float time = 1.0f;                // seconds of the run-in he is placed for
    glm::vec3 dir{1.0f, 0.0f, 0.0f};  // from his node toward his spot
    float speed = 4.0f;               // m/s of the run-in he is placed for
    glm::vec3 orgPos{0.0f};           // his spot beside the node
    bool _actived = false;
    bool _arrived = false;

    // Runs him to his spot in t seconds.
    void active(float t);

protected:
    void start() override;
    void onLateUpdate() override;

private:
    void faceFlat(glm::vec3 target);
    Tween _run;
};

}  // namespace brv
