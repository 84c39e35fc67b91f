#pragma once
// What the player's own league or cup match earned: the final score, one line per reward with
// its coins and experience counting up, the totals with the boosts' extras, an optional reward
// video bonus, and OK. OK pays everything once (ignored while a save runs), saves and, after
// kNextDelay, opens the round's results. OK, and the back key that acts as it, do nothing until
// OK is enabled after the last line has come in. One screen at a time; the shop shortcuts
// refuse while it is open.

#include <optional>
#include <string>

#include "data/match/MatchResult.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Tweens.hpp"
#include "match/reward/MatchRewards.hpp"

namespace brv {

class Routine;
class UiText;

class MyMatchResultView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/MyMatchResultView";
    static constexpr float kFirstDelay = 1.0f;   // s before the first line appears
    static constexpr float kLineStep = 0.3f;     // s between lines
    static constexpr float kLineShow = 0.5f;     // s of a line's fade and zoom
    static constexpr float kAdDelay = 0.2f;      // s after the last line: the video offer
    static constexpr float kOkDelay = 0.75f;     // s after that: OK
    static constexpr float kNextDelay = 0.8f;    // s from OK to the round's results
    static constexpr float kFadeIn = 0.5f;       // s
    static constexpr float kGreyed = 0.5f;       // alpha of an extra that adds nothing
    static constexpr float kPitchStep = 0.02f;   // per line shown
    static constexpr float kWoongShare = 0.4f;   // of the coin count that rings
    static constexpr float kWoongVolume = 0.8f;  // of the coin count's sound

    // Builds the screen for the match; null while one is open.
    static MyMatchResultView* create(const MatchResult& result);
    static MyMatchResultView* instance();
    // The career week in which the video bonus was last earned; -2 before any this run.
    static int watchAdRound();

    void onOk();
    void watchAD();
    void onClickExpBoost();
    void onClickCoinBoost();

    float time = 1.0f;  // s of every number's count-up

    const MatchResult& result() const { return _result; }
    const MatchRewards& rewards() const { return *_rewards; }
    int renderIndex() const { return _renderIndex; }
    float maxDelay() const { return _maxDelay; }
    bool paid() const { return _paid; }
    bool adShown() const { return _adShown; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void bindButtons();
    void drawScore();
    void fillRows();
    // The line's row, built in the list from its template; null when it cannot be built.
    GameObject* buildRow(GameObject& list, MatchRewards::Line line);
    void fillRow(const MatchRewards::Row& row, GameObject* object);
    void fillTotals();
    // Counts the coin total up; ringing plays the rising sound through its first part.
    void countCoins(float delay, bool ringing);
    Routine showButtons();
    // The round's loading overlay may still be leaving when the screen opens: the panel waits
    // unseen and zooms in once the overlay has begun to go, so the spinner never sits over it.
    Routine showPanelAfterLoading();
    void showAdButton();
    void onAdComplete();
    // Counts the label's number up (or down) to `to` over `time` after delay; onStep gets the
    // update count and the share of the time passed.
    Tween countTo(UiText* label, int to, float delay, const std::string& prefix = {},
                  std::function<void(int, float)> onStep = {});
    void setActive(const char* path, bool on);

    MatchResult _result;
    std::optional<MatchRewards> _rewards;
    Handle<GameObject> _heldPanel;  // the panel that waits for the loading overlay
    int _renderIndex = 0;
    float _maxDelay = kFirstDelay;
    bool _duplicate = false;
    bool _adShown = false;
    bool _paid = false;
    bool _destroyed = false;
    Tween _coinCount;
};

}  // namespace brv
