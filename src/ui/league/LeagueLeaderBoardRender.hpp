#pragma once
// One team of a league table: place, crest and name, played, won, drawn, lost, goals for and
// against, difference and points, with the marks of a promotion or relegation place and of the
// club cup the place leads to (none in the first week). The player's club stands out. A tap
// opens the team's information.

#include <memory>
#include <string>

#include "data/career/LeagueStatusVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class LeagueLeaderBoardRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueLeaderBoardRender";
    static constexpr int kUnionCup = 6;
    static constexpr int kLibCup = 7;

    std::string unionCupIcon = "trophies/markUnion";        // the cup with id kUnionCup
    std::string championCupIcon = "trophies/markChampion";  // every other club cup
    std::string libCupIcon = "trophies/markLib";            // the cup with id kLibCup

    // What a row shows beside its team.
    struct Marks {
        bool up = false;
        bool down = false;
        int cupID = 0;  // 0: no cup mark

        bool operator==(const Marks&) const = default;
    };
    // The marks of the team at its place in the sorted table, in the career's week round.
    static Marks marksOf(int team, const TeamStatusList& table, int round);
    // The first club cup (in table order) that the place (1-based) of that league qualifies
    // for; 0 when none.
    static int cupFor(const std::string& leagueIndex, int place);
    // The games the league's teams have played by week round.
    static int played(const std::string& leagueIndex, int round);
    std::string cupIcon(int cupID) const;

    void refreshView() override;
    void onClickRender() override;

protected:
    void awake() override;

private:
    const TeamStatusVO* team() const;
    void showMarks(const Marks& marks);
};

}  // namespace brv
