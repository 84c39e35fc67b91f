#pragma once
// A badge on a way into the events: lit while a downloaded event waits for the player, looked
// at when it is created and then every 2 s.

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class ShowWhenHaveEvent : public Component {
public:
    static constexpr float kLookEvery = 2.0f;  // s

    void refresh();

protected:
    void awake() override { refresh(); }
    void start() override { startRoutine(looking()); }

private:
    Routine looking();
};

}  // namespace brv
