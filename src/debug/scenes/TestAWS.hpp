#pragma once
// Asks the replay gallery for its curated list of good replays one second of game time after
// start and logs "success " with the number of entries, or "fail" when no list came back.

#include "debug/scenes/TestComponent.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class TestAWS : public TestComponent {
public:
    static constexpr float kDelaySeconds = 1.0f;  // game time

protected:
    void start() override;

private:
    Routine askLater();
};

}  // namespace brv
