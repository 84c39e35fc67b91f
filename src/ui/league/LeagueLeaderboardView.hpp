#pragma once
// The league table board of the competition screen: every team of one league, best first, under
// a header of column names, with a league chooser kept hidden behind it. It can change leagues
// in place (rows out, the new table in) and leaves with its rows sliding out.

#include <string>

#include "engine/core/Lifetime.hpp"
#include "ui/league/ALeagueLeaderBoard.hpp"

namespace brv {

class Routine;
class SimpleVList;

class LeagueLeaderboardView : public ALeagueLeaderBoard {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueLeaderboardView";
    static constexpr const char* kTitle = "title";
    static constexpr const char* kList = "mask/list";
    static constexpr float kRowsOut = 0.8f;  // s for the old rows to leave
    static constexpr float kEmpty = 0.06f;   // s with no rows
    static constexpr float kRowsIn = 0.8f;   // s for the new rows to come in
    // Rows built a frame: the rows come in one after another anyway (a row every three
    // frames), and the league chooser is never seen, so the first frame builds little.
    static constexpr size_t kRowsPerFrame = 6;
    static constexpr size_t kLeaguesPerFrame = 1;

    // Null when the template cannot be built.
    static LeagueLeaderboardView* create(const std::string& leagueIndex);

    std::string leagueIndex;

    void close() override;
    void switchLeague(const std::string& leagueIndex) override;

    SimpleVList* table() const { return _table.get(); }
    SimpleVList* leagueList() const { return _leagueList.get(); }

protected:
    void awake() override;
    void start() override;

private:
    void fillTable();
    Routine changeLeague();

    Handle<SimpleVList> _table;
    Handle<SimpleVList> _leagueList;
    bool _closing = false;
};

}  // namespace brv
