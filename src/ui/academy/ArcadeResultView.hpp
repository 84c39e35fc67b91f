#pragma once
// "ui/ArcadeResultView", the end of an academy run once no life is left: the goals of the run
// (kept as the career's best when they beat it), and for a paid coin kick the coins they earn,
// counted up on the screen and paid after kPayDelay. A ready rewarded video adds kAdBonus
// coins. The run may go on with fresh lives at its level, or leave to the career hub, whose
// start opens the coin-kick screen again. Practice shows its hint and pays nothing.
//
// The leaderboard buttons need the platform's game services: without them they only log a
// warning; without a signed-in user they ask to sign in.

#include "engine/core/Component.hpp"
#include "ui/league/ConnectGPlayWait.hpp"

namespace brv {

class ArcadeResultView : public Component {
public:
    static constexpr const char* kTemplate = "ui/ArcadeResultView";
    static constexpr int kAdBonus = 100;
    static constexpr float kCountDelay = 0.85f;    // s before the coins count up
    static constexpr float kPayDelay = 1.0f;       // game seconds before they are paid
    static constexpr float kAdCountDelay = 0.15f;  // s after an advert's reward
    static constexpr float kAdRewardDelay = 0.5f;  // s from the advert's end to its reward

    static ArcadeResultView* create();

    void onMenu();
    void onContinue();
    void uploadScore();
    void showLeaderboard();
    void onAd();
    void share() {}

    // Counts the coin text from what it shows up to _coins after delay seconds.
    void countCoins(float delay);
    // Seconds the count-up takes for this many coins.
    static float countSeconds(int coins);

    int _coins = 0;
    bool _destroyed = false;
    int watchAdAwardCoins = kAdBonus;  // not read: the bonus is fixed

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void bindButtons();
    void setCoinText(int coins);
    int shownCoins() const;
    // The run's coins, once: at kPayDelay or, when the screen goes earlier, as it goes.
    void payRun();
    void onAdReward();
    void enableUpload();
    bool _leaving = false;
    bool _payDue = false;
    int _countRoutine = 0;
    ConnectGPlayWait _wait;  // for a sign-in the leaderboard buttons asked for
};

}  // namespace brv
