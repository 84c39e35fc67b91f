#pragma once
// The screen of the player's own match, on the match object itself: the scoreboard with both
// crests and names, the title, the clock and the score (with the aggregate of a second leg), the
// speed button, the commentary feed and, between the parts, the continue panel with the
// highlights button. It starts the match when it opens; continuing after the last part closes
// the match and hands the result to the round end of the league or cup, then to the result
// screen. The screen shows only in the career scene and hides (and pauses the match) while an
// item screen is open over it.

#include <functional>
#include <string>

#include "career/league/EncounterVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class MatchSimulator;
class SimpleVList;
class ScrollListToBottom;
class UiText;
class UiElement;
struct MatchEventVO;
struct MatchFeedRow;
struct MatchResult;
class Routine;

class MatchSimulateView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/MatchSimulateView";
    static constexpr const char* kCareerScene = "LeagueScene";
    static constexpr float kScoreDelay = 0.65f;  // s from a goal's row to the new score
    static constexpr float kClockStep = 0.05f;   // s between clock updates
    static constexpr float kFade = 0.65f;  // s of the aggregate's, mask's and background's fades
    static constexpr float kTotalDelay = 0.55f;       // s before the aggregate fades in
    static constexpr float kBgDelay = 0.25f;          // s
    static constexpr float kBgFadeIn = 0.7f;          // s
    static constexpr float kTotalFadeOut = 0.5f;      // s
    static constexpr float kLoadingDelay = 0.5f;      // s from the round end to the loading overlay
    static constexpr float kResultDelay = 1.0f;       // s from the round end to the result screen
    static constexpr float kEventResultDelay = 0.8f;  // s
    static constexpr float kRowFadeIn = 0.3f;         // s for a new feed row to come up
    static constexpr float kContinueSlide = 0.45f;    // s of the continue panel's slide-in
    static constexpr float kGoalPop = 1.45f;          // scale a new score starts from
    static constexpr float kGoalPopTime = 0.45f;      // s for it to settle

    // Builds the match object from the template with the fixture; null while a match runs.
    static MatchSimulateView* create(const EncounterVO& evo);
    static MatchSimulateView* instance() { return instance_.get(); }
    // Hangs the development buttons on each new match object; set by the app's wiring.
    static inline std::function<void(GameObject& match)> addDebugTools;
    // The speed chosen last in this run of the program; 0.5 at start-up.
    static float lastTimeScale() { return _lastTimeScale; }
    // Back to the start-up speed, as in a new run of the program.
    static void resetLastTimeScale();

    // The speed button: 1 -> 0.5 -> 0.1 -> 1.
    void onAcc();
    void refreshAccBtn();
    void refreshScore(bool now);
    void refreshScoreNow();
    void onContinue();
    void onHighLights();
    void onItemViewShow();
    void onItemViewHide();
    void onSceneLoaded(const std::string& scene);

    // What the clock shows for the simulator's minute now.
    std::string clockText() const;
    bool continueShown() const;
    bool closing() const { return _closing; }
    MatchSimulator* simulator() const { return _simulator; }

    // The speed button's icons for the speeds 1, 0.5 and 0.1.
    std::string normalIcon = "icons/speed1";
    std::string fastIcon = "icons/speed2";
    std::string fastestIcon = "icons/speed3";
    EncounterVO evo;
    const std::string gg = "'";
    const std::string et = "ET";
    const std::string gg0 = "0\u2032";
    float hideDuration = 0.8f;  // s from closing to the end of the match object

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void setUpFeed();
    void setUpPanels();
    void bindButtons();
    void drawTeams();
    void drawTitle();
    void fadeInBackground();
    void fadeInTotal();
    void drawAggregate();
    void showGoals(const std::string& path, int goals);
    void onGoal(const MatchEventVO& vo);
    void onFirstHalfEnd();
    void onSecondHalfEnd();
    void onETEnd();
    void showContinue(const std::string& label, bool highlights, bool animated);
    void hideContinue();
    void addRow(const MatchFeedRow& row);
    void showCanvas(bool on);
    bool takesInput() const;
    void close();
    void hidePanels();
    void offerGoalAttempt(const EncounterVO& fixture);
    Routine clock();

    // The hand-over after the match object is gone: only the result travels.
    static void endLeagueMatch(const MatchResult& result, int round);
    static void endCupMatch(const MatchResult& result, int cupID, int cupRound);
    static void openResult(const MatchResult& result);

    static inline InstanceSlot<MatchSimulateView> instance_;
    static float _lastTimeScale;
    MatchSimulator* _simulator = nullptr;
    SimpleVList* _list = nullptr;
    ScrollListToBottom* _scroller = nullptr;
    Handle<UiText> _timeTxt;
    Handle<UiElement> _maskBg;
    bool _duplicate = false;
    bool _closing = false;
    bool _canvasShown = true;
};

}  // namespace brv
