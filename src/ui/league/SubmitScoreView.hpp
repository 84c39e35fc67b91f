#pragma once
// The career scores screen, opened from the career history: the career's goals, assists and
// market value, each posted to its leaderboard with a tap that then opens that board, and the
// way to the achievements. Every action first needs a signed-in player: signed out, the sign-in
// prompt opens and the player taps again once a toast says it worked.

#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/league/ConnectGPlayWait.hpp"

namespace brv {

class SubmitScoreView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/SubmitScoreView";
    static constexpr const char* kLoading = "Panel/loading";

    static SubmitScoreView* create();

    // "€" and the value with thousands separated by commas ("€1,250,000").
    static std::string marketValueText(int value);
    // The toast of a score's post: green when the platform took it, red when not.
    static void scoreToast(bool success);

    void showGoals();
    void showAssists();
    void showValue();
    void showAchievements();
    void close();

    bool destroyed() const { return _destroyed; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // The readiness test before every action: true when the action may go on.
    bool ready();
    void submit(const std::string& board, int score);
    void onSubmitted(const std::string& board, bool success);
    void showLoading(bool on);

    bool _destroyed = false;
    ConnectGPlayWait _wait;
};

}  // namespace brv
