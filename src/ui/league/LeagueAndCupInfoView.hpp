#pragma once
// The competition screen, opened from the hub's table button: the name of the league or cup
// shown, a button to switch to any other, and five tabs over one board at a time: the league
// table or the cup's groups, the knockout bracket (cups only), the schedule, the scorers and
// the assisters. It opens on this week's cup when the player's match is a cup match (on the
// bracket once the group stage is over), else on his league's table. A tab change swaps the
// board at once; a competition change lets the old board leave first. One at a time.

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class ALeagueLeaderBoard;
struct LeagueStatusVO;

class LeagueAndCupInfoView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueAndCupInfoView";
    static constexpr const char* kBoard = "Panel/board";
    static constexpr int kTableTab = 0;  // the league table, or a cup's groups
    static constexpr int kKnockoutTab = 1;
    static constexpr int kScheduleTab = 2;
    static constexpr int kScorerTab = 3;
    static constexpr int kAssistTab = 4;
    static constexpr int kTabs = 5;
    static constexpr float kSwitchGuard = 0.2f;  // s after a tab change in which taps are ignored

    glm::vec4 activeColor{0.616f, 0.706f, 0.816f, 1.0f};  // tabs that can be tapped
    glm::vec4 inactiveColor{1.0f, 1.0f, 1.0f, 1.0f};      // the current tab
    std::string leagueIndex;                              // the league shown; empty for a cup
    int cupID = 0;                                        // the cup shown without a league
    float hideDuration = 1.0f;                            // s from a close to the next step

    // What the screen shows first.
    struct Shown {
        std::string leagueIndex;
        int cupID = 0;
        int tab = kTableTab;

        bool operator==(const Shown&) const = default;
    };
    static Shown opening(const LeagueStatusVO& career);
    // The tab a competition can show: a league has no knockout tab.
    static int tabFor(bool league, int tab) {
        return league && tab == kKnockoutTab ? kTableTab : tab;
    }

    // Null while one is open.
    static LeagueAndCupInfoView* create();
    static LeagueAndCupInfoView* instance();

    bool isLeague() const { return !leagueIndex.empty(); }
    int currentTab() const { return _currentTable; }
    ALeagueLeaderBoard* currentView() const { return _currentView.get(); }
    bool closing() const { return _closing; }

    void onSwitchTable(int dex);
    void onSwichLeague();
    void close();
    void refreshView(bool now);
    void refreshTabUI();
    void hideCurrentView(bool now);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void bindButtons();
    void onCompetitionChosen(const std::string& league, int cup);
    // The board of the current tab under the board area; null for a board not built yet.
    ALeagueLeaderBoard* createBoard();

    bool _duplicate = false;
    bool _closing = false;
    bool _switching = false;
    int _currentTable = kTableTab;
    int _boardRequest = 0;  // counts board builds, so a late one for an old request does nothing
    Handle<ALeagueLeaderBoard> _currentView;
};

}  // namespace brv
