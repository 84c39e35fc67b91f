#pragma once
// The level-up screen "ui/league/AssignSkillView": the new level, the points to spend and two
// of the five skills at a time, offered by a pair that turns on with every point. A tap on a
// skill's add button spends exactly one point (+5, at most 100). The screen closes by itself
// kCloseAfterLast after the last point, or kCloseWhenFull after showing a new level when every
// skill is already full; closing (also by the back key) reloads the career scene, whose start
// decides what is next, so the screen stays while points wait and a skill can still rise.
// Opened after an event match, it returns to the events screen instead.

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SkillRender;

class AssignSkillView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/AssignSkillView";
    static constexpr const char* kRows = "Panel/ItemBuffUI";
    static constexpr float kFirstBarDelay = 0.8f;   // s before the bars grow on opening
    static constexpr float kCloseAfterLast = 1.0f;  // s after the last point
    static constexpr float kCloseWhenFull = 3.0f;   // s showing a level with nothing to spend
    static constexpr float kHideDuration = 1.0f;    // s from closing to the next scene

    static AssignSkillView* instance() { return instance_.get(); }
    // Opens the screen; null when one is open already.
    static AssignSkillView* create();

    // Closing opens the events screen instead of reloading the career scene (set by the event
    // result popup).
    bool backToEventView = false;

    void refreshView();
    // Spends one point on skill dex (0 power .. 4 dribble); a tap while closing does nothing.
    void addSkill(int dex);
    void showHelp(int dex);
    void onFaq();
    void close();
    bool closing() const { return _closing; }
    // Closing is under way or about to start by itself.
    bool finishing() const { return _closing || _inputOff; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    SkillRender* row(int dex) const;
    void drawRows(int points);
    void closeLater(float delay);

    static inline InstanceSlot<AssignSkillView> instance_;
    bool _duplicate = false;
    bool _isFirstRefresh = true;
    bool _inputOff = false;
    bool _closing = false;
};

}  // namespace brv
