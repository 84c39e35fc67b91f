#pragma once
// Every result of the round just played: the player's league week, or the cup round (all groups
// or every tie), one row per match with both crests and goals. A round of a single match (a
// final) is not shown: the next screen opens at once. Continue, or the back key, slides it out
// and after hideDuration opens the short standings, or the season or cup end screen when the
// league season, or the player's cup, is over. One screen at a time.

#include <vector>

#include "data/match/MatchResult.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class SimpleVList;

class AllMatchResultView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/AllMatchResultView";

    // Builds the screen; null while one is open.
    static AllMatchResultView* create();
    static AllMatchResultView* instance();

    void close();
    // The short standings while the competition goes on for the player, else its end screen.
    void createNextView();

    std::vector<MatchResult> results;  // of the round just played, one per match
    float hideDuration = 1.0f;         // s from close to the next screen

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    std::vector<MatchResult> roundResults() const;

    Handle<SimpleVList> _list;
    bool _duplicate = false;
    bool _closing = false;
};

}  // namespace brv
