#pragma once
// A popup with one team's season in one league or cup: its rating, flag and name, matches
// played and place (in a cup only while the groups are played), points, wins, draws and
// losses, goals for and against, and its leading scorer and assister with their count and
// their place in the competition's ranking. It only reads the career. Its button, or the back
// key, closes it; one is open at a time.

#include <string>
#include <vector>

#include "career/standings/PlayerAssitVO.hpp"
#include "engine/core/Component.hpp"

namespace brv {

struct TeamStatusVO;

class TeamInfoView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/TeamInfoView";
    static constexpr const char* kNone = "N/A";

    // The popup of team in the league (or, with an empty league index, in the cup); null while
    // one is open or when the template cannot be built.
    static TeamInfoView* create(int teamID, const std::string& leagueIndex, int cupID);
    static TeamInfoView* instance();

    std::string leagueIndex;  // empty for a cup
    int cupID = 0;
    int teamID = 0;

    void close();

    // Results over the team's score lines (penalty goals aside; in a cup, knockout matches too).
    static int getWin(const TeamStatusVO& tvo);
    static int getDraw(const TeamStatusVO& tvo);
    static int getLose(const TeamStatusVO& tvo);
    // The first entry of the sorted ranking that belongs to team: its index, or -1.
    template <class Entry>
    static int leaderOf(const std::vector<Entry>& ranking, int team) {
        for (size_t i = 0; i < ranking.size(); ++i)
            if (ranking[i].team == team) return static_cast<int>(i);
        return -1;
    }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showCup();
    void showLeague();
    void showTeam(const TeamStatusVO* tvo, int played, int position);
    void setBall(const TeamStatusVO& tvo);
    void setTopScorer(const std::string& league);
    void setTopScorer(int cup);
    void setTopAssister(const std::string& league);
    void setTopAssister(int cup);
    // A leader block: "r3" (scorer) or "r4" (assister) with its heading and count texts.
    struct LeaderBlock {
        const char* name;
        const char* headingKey;
        const char* countKey;
    };
    static const LeaderBlock kScorerBlock;
    static const LeaderBlock kAssisterBlock;
    // Heading, name, count and place of the team's first entry in the sorted ranking; "N/A"
    // and 0 when nobody of the team is in it.
    template <class Entry>
    void showLeader(const std::vector<Entry>& ranking, const LeaderBlock& block);
    void setText(const std::string& path, const std::string& text);

    bool _duplicate = false;
    bool _closing = false;
};

}  // namespace brv
