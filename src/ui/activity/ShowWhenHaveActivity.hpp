#pragma once
// A badge on a way into the activity hub: it lights up while the daily award or the coin kick
// is ready, or a downloaded event waits. It starts dark, looks 0.1 s after it is created and
// then every 2 s. The award and the kick stay dark on an unsynchronised clock and in the first
// three rounds of a career, so a new player meets the matches first.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class UiElement;

class ShowWhenHaveActivity : public Component {
public:
    static constexpr float kFirstLook = 0.1f;  // s after creation
    static constexpr float kLookEvery = 2.0f;  // s
    static constexpr int kQuietRounds = 3;     // rounds of the first season without the badge

    static bool haveDailyAward();
    static bool haveCoinKick();
    // Lights or darkens the badge as things stand now.
    void refresh();

protected:
    void awake() override;
    void start() override;

private:
    Routine looking();

    Handle<UiElement> _fadeGroup;
};

}  // namespace brv
