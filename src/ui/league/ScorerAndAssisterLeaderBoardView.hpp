#pragma once
// The scorer and assister tabs of the competition screen: every player of one league season or
// one cup with at least one goal (or assist), most first, the user's player among them once he
// has one in a competition his side plays in. An empty ranking says so. Switching the league or
// cup takes the rows out and brings the new ranking in.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/league/ALeagueLeaderBoard.hpp"
#include "ui/widgets/list/DataProviderUtil.hpp"

namespace brv {

class SimpleVList;

class ScorerAndAssisterLeaderBoardView : public ALeagueLeaderBoard {
public:
    static constexpr const char* kTemplate = "ui/league/ScorerAndAssisterLeaderBoardView";
    static constexpr float kNoteDelay = 0.3f;  // s before the empty-ranking note fades in
    static constexpr float kNoteFade = 0.5f;   // s

    // The board over a cup (cupID not 0) or else the league; null when the template cannot be
    // built.
    static ScorerAndAssisterLeaderBoardView* create(const std::string& leagueIndex, int cupID,
                                                    bool forScorer);

    // The ranking the board shows, sorted: scorers or assisters of the cup, or of the league
    // when cupID is 0. Each element is a PlayerScoreVO, or a PlayerAssitVO for assisters.
    static std::shared_ptr<DataProvider> ranking(const std::string& leagueIndex, int cupID,
                                                 bool forScorer);

    Handle<SimpleVList> leagueList;  // every league index, kept hidden
    bool _isForScorer = true;
    std::string leagueIndex;
    int cupID = 0;

    void refreshView();
    void close() override;
    void switchLeague(const std::string& leagueIndex) override;
    void swichCup(int cupID) override;

    bool closing() const { return _closing; }

protected:
    void awake() override;
    void start() override;

private:
    void fadeNote(float to, float delay);
    // The rows out, the ranking of what is now set, the rows in.
    void swapRanking();

    Handle<SimpleVList> _list;
    Tween _noteFade;
    bool _closing = false;
};

}  // namespace brv
