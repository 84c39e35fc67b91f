#pragma once
// The countdown on another screen's way into the daily coin kick (the hub's kick tile): once a
// second of game time it shows the wait left in timeTxt, shows readyHint only once the coin kick
// is ready, and tints btn's picture green then, white (as drawn) while waiting.

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class CoinKickLeftTime : public Component {
public:
    static constexpr float kTickSeconds = 1.0f;  // game seconds between refreshes
    static constexpr glm::vec4 kReadyTint{0.0f, 0.7137255f, 0.3019608f, 1.0f};  // 0, 182, 77
    static constexpr glm::vec4 kWaitTint{1.0f};

    Handle<GameObject> timeTxt;
    Handle<GameObject> readyHint;
    Handle<GameObject> btn;  // its UiImage, or that of its child "image", takes the tint

    // What the widget shows for a wait of so many seconds (0 or less: ready).
    struct Look {
        std::string time;
        bool ready = false;
        glm::vec4 tint{1.0f};
    };
    static Look lookFor(double secondsLeft);

    // Shows the wait as it stands now; once a second from start.
    void refresh();

protected:
    void start() override;

private:
    Routine ticking();
};

}  // namespace brv
