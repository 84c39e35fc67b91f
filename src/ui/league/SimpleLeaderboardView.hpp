#pragma once
// The short standings after the player's match: five rows of the league table around the
// player's club, the player's cup group, or, after a knockout tie, a small diagram of the tie
// with its aggregate, the side that went through and who it meets next (or the third-place
// match). A footer gives the player's goals and assists in the competition and his places
// among its scorers and assisters. Continue, or the back key, zooms it out and after
// kNextDelay opens skill assignment when points wait, else the career hub. One at a time.

#include <glm/vec4.hpp>
#include <string>

#include "data/career/LeagueStatusVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;
class SimpleVList;
struct CupStatusVO;
struct EncounterVO;

class SimpleLeaderboardView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/SimpleLeaderboardView";
    static constexpr int kRows = 5;            // league rows shown around the player's club
    static constexpr float kNextDelay = 0.8f;  // s from close to the next screen
    static constexpr float kMoveDelay = 1.0f;  // s before the diagram moves on
    static constexpr float kMoveTime = 0.8f;   // s
    static constexpr float kFadeOut = 0.01f;   // s
    static constexpr float kFadeIn = 0.5f;     // s
    static constexpr glm::vec4 kWinnerLine{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kOtherLine{0.5f, 0.5f, 0.5f, 1.0f};

    // Null while one is open.
    static SimpleLeaderboardView* create();
    static SimpleLeaderboardView* instance();
    // The first of kRows table places around place (0-based) in a table of size: two above
    // and two below, moved as a whole to lie inside the table.
    static int firstRow(int place, int size);

    void close();
    void refreshForLeague();
    void refreshForCup();
    // 1: the home side went through, 2: the away side; anything else: not decided yet.
    void setEnableLine(int dex);
    // Colours every shown image below the line.
    static void setLineColor(GameObject& line, glm::vec4 color);
    // Skill assignment when points wait (and a skill or a new level is left to show), else the
    // career hub.
    static void nextStep();

    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showLegend(const TeamStatusList& table);
    void showKnockout(const EncounterVO& evo, const CupStatusVO& cup, int side);
    void moveToNextTie(const EncounterVO& next, int side);
    void moveToThirdPlace(const EncounterVO& next, const CupStatusVO& cup);
    void nameStages(const CupStatusVO& cup, int round);
    void fillFooter(int goals, int scorerPlace, int assists, int assistPlace);
    void setText(const std::string& path, const std::string& text);
    void setActive(const std::string& path, bool on);

    Handle<SimpleVList> _list;
    bool _duplicate = false;
    bool _hiding = false;
};

}  // namespace brv
